#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A small list of named server endpoints with one of them selected by name. The selection is found
// once and kept: renaming the selection afterwards does not change it.
class ServerConfig {
  public:
    struct ServerData {
        std::string type;  // the endpoint's name
        std::string serverAddress;
        std::string serverPort;  // a 16-bit port number as text

        bool IsValid() const { return !serverAddress.empty() && !serverPort.empty(); }
    };

    std::string selectedConfig;
    std::vector<ServerData> serverList;
    std::optional<ServerData> selServer;

    // The first endpoint of exactly that name, or none.
    std::optional<ServerData> GetServer(const std::string& serverName) const;
    // The selected endpoint: the kept one, else the first named `selectedConfig`, which is then kept.
    std::optional<ServerData> GetServer();
    std::optional<std::string> GetServerIP();
    // The selected endpoint's port, 0 when nothing is selected or (logged) its port is no 16-bit
    // number.
    std::uint16_t GetServerPort();
};
