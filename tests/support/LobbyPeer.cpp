/*
 * Runs a second client on its own thread: Start resets that thread's engine, calls the subclass's
 * Run and tears everything down after it. Run is expected to call Connect, install its handlers
 * and then stay in Loop until Stop or the step limit. The test's thread shares only the atomic
 * flags and the local server, which must outlive the peer.
 */
#include "tests/support/LobbyPeer.h"

#include "engine/Engine.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/SingletonRegistry.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "tests/support/NetClient.h"

namespace testsupport {

LobbyPeer::LobbyPeer(LocalServer& local, std::string device) : local(local) {
    login.userID = std::move(device);
    login.version = "1.0.0";
    login.deviceName = "peer";
}

LobbyPeer::~LobbyPeer() { Stop(); }

// Not called by the constructor, as Run is still pure virtual there. A peer serves one run: stop
// is never cleared, so a later Loop would end at once.
void LobbyPeer::Start() {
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

void LobbyPeer::Stop() {
    stop = true;
    // Not joinable before Start or after an earlier Stop, so repeated calls do nothing more.
    if (thread.joinable()) thread.join();
}

NetworkManager& LobbyPeer::Connect() {
    NetworkManager& net = NetworkManager::Inst();
    net.Initialize(std::make_shared<RecordingNetworkAction>());
    net.UpdateCertificateAuthority(local->certificateFile());
    net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", local->lobbyPort());
    return net;
}

void LobbyPeer::Loop(const std::function<void()>& eachStep) {
    NetworkManager& net = NetworkManager::Inst();
    bool loggingIn = false;
    // 6000 steps with a wait of up to 5 ms each give the 30 s limit.
    for (int step = 0; step < 6000 && !stop; ++step) {
        if (step == 0) net.ConnectToServerEx([](NetworkResult) {}, SERVER_TYPE::GSERVER);
        if (!loggingIn && net.IsAuthenticated(SERVER_TYPE::GSERVER)) {
            // Latched so the login goes out once, even though the connection stays authenticated
            // on later steps.
            loggingIn = true;
            Net::GProtocol::OnSend_R_ACCOUNT_LOGIN(login);
        }
        eachStep();
        net.WaitForNetwork(5);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
}

}  // namespace testsupport
