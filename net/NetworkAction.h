#pragma once
#include <cstdint>
#include <vector>

#include "net/NetworkConstants.h"

// One packet waiting in a send queue: its body exactly, framed when the queue is flushed.
struct NetworkSend {
    PACKET_ENCRYPT_TYPE eENC = PACKET_ENCRYPT_TYPE::pET_NONE;
    std::uint16_t packetType = 0;
    std::vector<std::uint8_t> _buff;
    SERVER_TYPE serverType = SERVER_TYPE::SERVER_MAX;
};

// One network event waiting for dispatch on the main thread.
struct NetworkAction {
    NETWORK_ACTION eAction = NETWORK_ACTION::eNET_MAX;
    std::uint16_t packetType = 0;
    std::vector<std::uint8_t> _buff;  // the deciphered payload of a received frame
    bool bResult = true;
    SERVER_TYPE ServerType = SERVER_TYPE::SERVER_MAX;
};
