#pragma once
#include <string>

#include "tests/support/LobbyPeer.h"

namespace testsupport {

// A lobby peer that searches a league match with the league's matchmaking. The opponent a test's
// own client needs to be paired and handed a match.
class LeaguePeer : public LobbyPeer {
  public:
    LeaguePeer(LocalServer& local, std::string device);
    ~LeaguePeer() override;

  private:
    void Run() override;
};

}  // namespace testsupport
