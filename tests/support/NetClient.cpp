/*
 * Points the test's network client at the in-process server and steps engine and socket together
 * until a condition holds. Connect builds on StepUntil and keeps each result in connectResults,
 * while the shared RecordingNetworkAction gathers what the manager reports.
 */
#include "tests/support/NetClient.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "foundation/EnumNames.h"
#include "net/NetworkManager.h"

namespace testsupport {

void RecordingNetworkAction::OnConnectFail(SERVER_TYPE s) {
    calls.push_back(fmt::format("OnConnectFail:{0}", s));
}

void RecordingNetworkAction::OnDisconnect(SERVER_TYPE s) {
    calls.push_back(fmt::format("OnDisconnect:{0}", s));
}

// Compares whole words: "OnDisconnect:GSERVER" matches, "OnDisconnect" alone does not.
bool RecordingNetworkAction::Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

NetClientTest::NetClientTest() {
    net().Initialize(actions);
    net().SetHeartBeatClock(nullptr);
    net().UpdateCertificateAuthority(local->certificateFile());
    // The ports are read once here, so a test that restarts the server has to set both addresses
    // again.
    net().UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", local->lobbyPort());
    net().UpdateAddress(SERVER_TYPE::ASERVER, "127.0.0.1", local->matchPort());
}

NetworkManager& NetClientTest::net() { return NetworkManager::Inst(); }

bool NetClientTest::StepUntil(const std::function<bool()>& done, int maxSteps) {
    for (int step = 0; step < maxSteps; ++step) {
        if (done()) return true;
        net().WaitForNetwork(5);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
    return done();
}

void NetClientTest::StepSeconds(double seconds) {
    engine::Engine::Run(seconds, engine::Time::fixedDeltaTime());
}

bool NetClientTest::Connect(SERVER_TYPE server) {
    net().ConnectToServerEx([this](NetworkResult result) { connectResults.push_back(result); }, server);
    // Waits for the action queue to drain too, so that queued work is done before the test goes
    // on.
    return StepUntil([&] { return net().IsAuthenticated(server) && net().ActionQCount() == 0; });
}

}  // namespace testsupport
