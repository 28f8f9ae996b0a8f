#include "platform/ServerConfig.h"

#include <algorithm>
#include <charconv>

#include "engine/Log.h"

std::optional<ServerConfig::ServerData> ServerConfig::GetServer(const std::string& serverName) const {
    auto it = std::find_if(serverList.begin(), serverList.end(),
                           [&](const ServerData& server) { return server.type == serverName; });
    if (it == serverList.end()) return std::nullopt;
    return *it;
}

std::optional<ServerConfig::ServerData> ServerConfig::GetServer() {
    if (!selServer) selServer = GetServer(selectedConfig);
    return selServer;
}

std::optional<std::string> ServerConfig::GetServerIP() {
    std::optional<ServerData> server = GetServer();
    if (!server) return std::nullopt;
    return server->serverAddress;
}

std::uint16_t ServerConfig::GetServerPort() {
    std::optional<ServerData> server = GetServer();
    if (!server) return 0;
    std::uint16_t port = 0;
    const std::string& text = server->serverPort;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (ec == std::errc() && end == text.data() + text.size()) return port;
    engine::Log::Warning("[ServerConfig] {0} : port ({1}) is no port number", server->type, text);
    return 0;
}
