#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/GameServer.h"

namespace testsupport {

// The local game server, in this process, on free loopback ports with a data folder of its own
// (removed with the object); started by the constructor (a failure fails the test), stopped by
// the destructor. Its log lines are kept, not printed.
class LocalServer {
  public:
    // `setup` registers further handlers before the server starts.
    explicit LocalServer(const std::function<void(GameServer&)>& setup = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    GameServer& server() { return *server_; }
    GameServer* operator->() { return server_.get(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    bool running() const { return running_; }

    // Stops the server and starts a new one on the same data folder, as a restart of the program
    // does: `setup` registers the handlers again (the old ones went with the old server). The
    // ports are new.
    void Restart(const std::function<void(GameServer&)>& setup = {});

    // True when a line logged so far contains the text.
    bool Logged(std::string_view text) const;
    std::vector<std::string> lines() const;

  private:
    void Start(const std::function<void(GameServer&)>& setup);

    std::filesystem::path dataDir_;
    mutable std::mutex logMutex_;
    std::vector<std::string> lines_;
    std::unique_ptr<GameServer> server_;
    bool running_ = false;
};

}  // namespace testsupport
