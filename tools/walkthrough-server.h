#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The local game server as a child process of the walkthrough, so that it can be killed as a
// crash kills it and started again on the same ports and data, as an operator restarts it.
class WalkServer {
  public:
    // `innings` 0 keeps the server's nine.
    WalkServer(std::filesystem::path program, std::filesystem::path dataDir, std::filesystem::path bundles,
               int innings = 0);
    ~WalkServer();
    WalkServer(const WalkServer&) = delete;
    WalkServer& operator=(const WalkServer&) = delete;

    // Starts the program and waits for its line naming the ports; the first start takes free
    // ports, later ones the same. False with `error` set when it does not come up in 20 s.
    bool Start(std::string& error);
    // Options the next starts pass on (the lobby's maintenance, a minimum version); none by default.
    void SetRules(std::vector<std::string> options) { rules_ = std::move(options); }
    // SIGKILL, as a crash: no goodbye to any client.
    void Kill();
    // SIGTERM and the wait for the exit.
    void Stop();
    bool running() const { return pid_ > 0; }

    std::uint16_t lobbyPort() const { return lobbyPort_; }
    std::uint16_t matchPort() const { return matchPort_; }
    // The content root the server announces, when it serves bundles.
    const std::string& contentRoot() const { return contentRoot_; }
    std::filesystem::path certificateFile() const { return dataDir_ / "server-cert.pem"; }

  private:
    void Reap();

    std::filesystem::path program_;
    std::filesystem::path dataDir_;
    std::filesystem::path bundles_;
    int innings_ = 0;
    std::vector<std::string> rules_;
    pid_t pid_ = -1;
    std::uint16_t lobbyPort_ = 0;
    std::uint16_t matchPort_ = 0;
    std::uint16_t contentPort_ = 0;
    std::string contentRoot_;
};
