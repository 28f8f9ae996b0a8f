/*
 * Plays the event opponent as a chain of packet handlers, each answer triggering the next request.
 * An accepted lobby login (server() of 0) sends the event join, the join answer sends the match
 * enter, and its answer sets searching_. The lobby's match-server packet then opens the second
 * connection, where match data sets matched_. Run installs the handlers before Loop, which
 * connects and drives them.
 */
#include "tests/support/EventPeer.h"

#include "net/EventMessages.h"
#include "net/GProtocol.h"
#include "net/LeagueMessages.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"

namespace testsupport {

EventPeer::EventPeer(LocalServer& local, std::string device, int eventUID)
    : LobbyPeer(local, std::move(device)), eventUID(eventUID) {}

// Joined here because Run reads eventUID, which is gone by the time the base destructor runs; the
// Stop there then finds nothing left to join.
EventPeer::~EventPeer() { Stop(); }

void EventPeer::Run() {
    using Net::GProtocol;
    NetworkManager& net = Connect();
    // Declared outside the handler because the connect callback reads matchUID after the handler
    // has returned; it lives until Loop ends.
    Net::LeagueMessages::MatchSvrInfo svrInfo;
    net.CallBackRecv([&](std::uint16_t type, PacketRead& reader) {
        switch (static_cast<PROTOCOL_TYPE>(type)) {
            case PROTOCOL_TYPE::A_ACCOUNT_LOGIN: {
                Net::AccountMessages::LoginAnswer answer;
                if (GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer).server() == 0)
                    GProtocol::OnSend_R_EVENT_JOIN(eventUID);
                return;
            }
            case PROTOCOL_TYPE::A_EVENT_JOIN: {
                Net::EventMessages::JoinAnswer answer;
                GProtocol::OnRecv_A_EVENT_JOIN(reader, answer);
                GProtocol::OnSend_R_EVENT_MATCH_ENTER();
                return;
            }
            case PROTOCOL_TYPE::A_EVENT_MATCH_ENTER: {
                int seconds = 0;
                searching_ = GProtocol::OnRecv_A_EVENT_MATCH_ENTER(reader, seconds).isOK();
                return;
            }
            case PROTOCOL_TYPE::E_MATCH_SERVER:
                GProtocol::OnRecv_E_MATCH_SERVER(reader, svrInfo);
                net.UpdateAddress(SERVER_TYPE::ASERVER, svrInfo.matchSvrAdress, svrInfo.matchSvrPort);
                net.ConnectToServerEx(
                    [&](NetworkResult result) {
                        // The match server gets the same account login as the lobby, plus the
                        // matchUID that names the match.
                        if (result.bResult) GProtocol::OnSend_R_ACCOUNT_LOGIN(login, svrInfo.matchUID);
                    },
                    SERVER_TYPE::ASERVER);
                return;
            default:
                return;
        }
    });
    net.CallBackRecvAx([&](std::uint16_t type, PacketRead& reader) {
        if (static_cast<PROTOCOL_TYPE_AX>(type) == PROTOCOL_TYPE_AX::A_ACCOUNT_LOGIN)
            GProtocol::OnRecv_A_ACCOUNT_LOGIN_AX(reader);
        else if (static_cast<PROTOCOL_TYPE_AX>(type) == PROTOCOL_TYPE_AX::E_MATCH_DATA)
            matched_ = true;
    });
    Loop([] {});
}

}  // namespace testsupport
