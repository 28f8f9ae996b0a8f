#include "tests/support/LeaguePeer.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/SingletonRegistry.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketRead.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "tests/support/NetClient.h"

namespace testsupport {

LeaguePeer::LeaguePeer(LocalServer& local, std::string device) : local(local), device(std::move(device)) {}

LeaguePeer::~LeaguePeer() { Stop(); }

void LeaguePeer::Start() {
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

void LeaguePeer::Stop() {
    stop = true;
    if (thread.joinable()) thread.join();
}

void LeaguePeer::Run() {
    NetworkManager& net = NetworkManager::Inst();
    net.Initialize(std::make_shared<RecordingNetworkAction>());
    net.UpdateCertificateAuthority(local->certificateFile());
    net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", local->lobbyPort());
    LeagueManager::Inst().Initialize();
    int loginResult = -1;
    net.CallBackRecv([&](std::uint16_t type, PacketRead& reader) {
        if (static_cast<PROTOCOL_TYPE>(type) != PROTOCOL_TYPE::A_ACCOUNT_LOGIN) return;
        Net::AccountMessages::LoginAnswer answer;
        loginResult = Net::GProtocol::OnRecv_A_ACCOUNT_LOGIN(reader, answer).server();
    });
    Net::AccountMessages::AccountLogin login;
    login.userID = device;
    login.version = "1.0.0";
    login.deviceName = "peer";
    std::shared_ptr<LeagueSceneProtocol> protocol;
    bool connected = false;
    for (int step = 0; step < 6000 && !stop; ++step) {
        if (!connected && net.IsAuthenticated(SERVER_TYPE::GSERVER)) {
            connected = true;
            Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
        }
        if (step == 0) net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::GSERVER);
        if (loginResult == 0 && !protocol) {
            protocol = LeagueSceneProtocol::Create(login);
            protocol->onGameStart = [this] { matched_ = true; };
            protocol->Register();
            protocol->SearchStart();
        }
        if (protocol) {
            const LeagueSceneProtocol::SearchState state = protocol->state();
            searching_ = state == LeagueSceneProtocol::SearchState::Searching;
            if (state == LeagueSceneProtocol::SearchState::Starting) matched_ = true;
        }
        net.WaitForNetwork(5);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
}

}  // namespace testsupport
