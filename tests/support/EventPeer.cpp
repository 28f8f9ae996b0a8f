#include "tests/support/EventPeer.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/SingletonRegistry.h"
#include "net/EventMessages.h"
#include "net/GProtocol.h"
#include "net/LeagueMessages.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "tests/support/NetClient.h"

namespace testsupport {

EventPeer::EventPeer(LocalServer& local, std::string device, int eventUID)
    : local(local), device(std::move(device)), eventUID(eventUID) {}

EventPeer::~EventPeer() { Stop(); }

void EventPeer::Start() {
    thread = std::thread([this] {
        engine::Engine::Reset();
        {
            // The peer's lines stay out of the test's output.
            engine::LogCapture capture;
            Run();
        }
        NetworkManager::Inst().Release();
        SingletonRegistry::DropThread();
        engine::World::Release();
    });
}

void EventPeer::Stop() {
    stop = true;
    if (thread.joinable()) thread.join();
}

void EventPeer::Run() {
    using Net::GProtocol;
    NetworkManager& net = NetworkManager::Inst();
    net.Initialize(std::make_shared<RecordingNetworkAction>());
    net.UpdateCertificateAuthority(local->certificateFile());
    net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", local->lobbyPort());
    Net::AccountMessages::AccountLogin login;
    login.userID = device;
    login.version = "1.0.0";
    login.deviceName = "peer";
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
    bool connected = false;
    for (int step = 0; step < 6000 && !stop; ++step) {
        if (step == 0) net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::GSERVER);
        if (!connected && net.IsAuthenticated(SERVER_TYPE::GSERVER)) {
            connected = true;
            GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
        }
        net.WaitForNetwork(5);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
}

}  // namespace testsupport
