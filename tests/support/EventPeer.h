#pragma once
#include <atomic>
#include <string>
#include <thread>

#include "tests/support/LocalServer.h"

namespace testsupport {

// A second game client on a thread of its own (its own world, network client and managers): it
// logs in to the lobby as the account of `device` (which must have a club), joins the victory
// event `eventUID`, asks for an event match, follows E_MATCH_SERVER to the match server and logs
// in there, and stays connected until it is stopped or 30 s have passed. The opponent a test's
// own client needs to be paired for an event match.
class EventPeer {
  public:
    EventPeer(LocalServer& local, std::string device, int eventUID);
    ~EventPeer();
    EventPeer(const EventPeer&) = delete;
    EventPeer& operator=(const EventPeer&) = delete;

    void Start();
    // Waits for the thread.
    void Stop();
    // The lobby has accepted the peer's match entry.
    bool searching() const { return searching_; }
    // The match server has sent the peer the match data.
    bool matched() const { return matched_; }

  private:
    void Run();

    LocalServer& local;
    std::string device;
    int eventUID;
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<bool> searching_{false};
    std::atomic<bool> matched_{false};
};

}  // namespace testsupport
