#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "net/AccountMessages.h"
#include "tests/support/LocalServer.h"

class NetworkManager;

namespace testsupport {

// A second game client on a thread of its own (its own world, network client and managers) that
// logs in to the lobby as the account of `device` (which must have a club) and stays connected
// until it is stopped or 30 s have passed. What it asks for once logged in is its subclass's.
class LobbyPeer {
  public:
    LobbyPeer(LocalServer& local, std::string device);
    virtual ~LobbyPeer();
    LobbyPeer(const LobbyPeer&) = delete;
    LobbyPeer& operator=(const LobbyPeer&) = delete;

    void Start();
    // Waits for the thread. A subclass's destructor calls it first, as the thread runs its Run.
    void Stop();
    // The lobby has accepted the peer's match entry.
    bool searching() const { return searching_; }
    // The match server has sent the peer the match data.
    bool matched() const { return matched_; }

  protected:
    // On the peer's thread: set up, then Loop.
    virtual void Run() = 0;
    // The network manager pointed at the local lobby.
    NetworkManager& Connect();
    // Connects, logs in once authenticated and steps the world, calling `eachStep` every frame.
    void Loop(const std::function<void()>& eachStep);

    LocalServer& local;
    Net::AccountMessages::AccountLogin login;
    std::atomic<bool> searching_{false};
    std::atomic<bool> matched_{false};

  private:
    std::thread thread;
    std::atomic<bool> stop{false};
};

}  // namespace testsupport
