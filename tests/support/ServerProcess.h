#pragma once
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The `baseball-server` program run as its own process, as `make server` runs it, on free
// loopback ports with the data folder given; stopped (SIGTERM) by the destructor. Its stderr, the
// server's log, goes to a file of the data folder.
class ServerProcess {
  public:
    // `program` is the server's path, `args` its options after --data-dir and the ports.
    ServerProcess(const std::string& program, const std::filesystem::path& dataDir,
                  const std::vector<std::string>& args = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Whether it started and said where it listens.
    bool running() const { return lobbyPort_ != 0; }
    std::uint16_t lobbyPort() const { return lobbyPort_; }
    std::filesystem::path certificateFile() const { return dataDir / "server-cert.pem"; }
    // Stops it and waits for it; its exit status, -1 when it did not exit by itself.
    int Stop();
    // Its log so far.
    std::string log() const;

  private:
    std::filesystem::path dataDir;
    pid_t pid = -1;
    std::uint16_t lobbyPort_ = 0;
};

}  // namespace testsupport
