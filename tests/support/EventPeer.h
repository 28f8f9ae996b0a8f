#pragma once
#include <string>

#include "tests/support/LobbyPeer.h"

namespace testsupport {

// A lobby peer that joins the victory event `eventUID`, asks for an event match, follows
// E_MATCH_SERVER to the match server and logs in there. The opponent a test's own client needs to
// be paired for an event match.
class EventPeer : public LobbyPeer {
  public:
    EventPeer(LocalServer& local, std::string device, int eventUID);
    ~EventPeer() override;

  private:
    void Run() override;

    int eventUID;
};

}  // namespace testsupport
