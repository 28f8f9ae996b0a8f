#pragma once
#include <atomic>
#include <string>
#include <thread>

#include "tests/support/LocalServer.h"

namespace testsupport {

// A second game client on a thread of its own (its own world, network client and managers): it
// logs in to the lobby as the account of `device` (which must have a club), searches a league
// match with the league's matchmaking, and stays connected until it is stopped or 30 s have
// passed. The opponent a test's own client needs to be paired and handed a match.
class LeaguePeer {
  public:
    LeaguePeer(LocalServer& local, std::string device);
    ~LeaguePeer();
    LeaguePeer(const LeaguePeer&) = delete;
    LeaguePeer& operator=(const LeaguePeer&) = delete;

    void Start();
    // Ends the search and waits for the thread.
    void Stop();
    // The peer's search is in the queue.
    bool searching() const { return searching_; }
    // The match server has sent the peer the match data.
    bool matched() const { return matched_; }

  private:
    void Run();

    LocalServer& local;
    std::string device;
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<bool> searching_{false};
    std::atomic<bool> matched_{false};
};

}  // namespace testsupport
