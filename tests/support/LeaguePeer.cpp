/*
 * Plays the league opponent by running the game's own LeagueSceneProtocol on the peer's thread.
 * The packet handler only notes the login result; the per-frame step sees it, starts the search
 * once and then copies the protocol's state into the flags that the test's thread polls.
 */
#include "tests/support/LeaguePeer.h"

#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "ui/MatchSetup.h"

namespace testsupport {

LeaguePeer::LeaguePeer(LocalServer& local, std::string device) : LobbyPeer(local, std::move(device)) {}

LeaguePeer::~LeaguePeer() { Stop(); }

void LeaguePeer::Run() {
    NetworkManager& net = Connect();
    LeagueManager::Inst().Initialize();
    // -1 means no answer yet, so the step below waits until an accepted login turns it to 0.
    int loginResult = -1;
    net.CallBackRecv([&](std::uint16_t type, PacketRead& reader) {
        if (static_cast<PROTOCOL_TYPE>(type) != PROTOCOL_TYPE::A_ACCOUNT_LOGIN) return;
        Net::AccountMessages::LoginAnswer answer;
        loginResult = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer).server();
    });
    std::shared_ptr<LeagueSceneProtocol> protocol;
    Loop([&] {
        if (loginResult == 0 && !protocol) {
            protocol = LeagueSceneProtocol::Create(login);
            // Set before Register and SearchStart so that no game start can come without a
            // listener.
            protocol->onGameStart = [this](std::shared_ptr<const MatchSetup>) { matched_ = true; };
            protocol->Register();
            protocol->SearchStart();
        }
        if (protocol) {
            const LeagueSceneProtocol::SearchState state = protocol->state();
            // Follows the state each frame, so it drops back to false when the search ends, while
            // matched_ stays true once set.
            searching_ = state == LeagueSceneProtocol::SearchState::Searching;
            if (state == LeagueSceneProtocol::SearchState::Starting) matched_ = true;
        }
    });
}

}  // namespace testsupport
