#pragma once
#include <cstdint>
#include <string>

// Where one TCP server is reached: a host name or a literal address, and a port.
struct ConnectAddress {
    std::string IPAddress;
    std::uint16_t Port = 0;
};
