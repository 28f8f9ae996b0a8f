#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/INetworkAction.h"
#include "net/NetworkCallBack.h"
#include "tests/support/LocalServer.h"
#include "tests/support/World.h"

class NetworkManager;

namespace testsupport {

// An INetworkAction that records each call as a word ("OnReStart", "OnDisconnect:GSERVER",
// "OnException:<text>"), in order.
class RecordingNetworkAction : public INetworkAction {
  public:
    void OnReStart() override { calls.push_back("OnReStart"); }
    void OnBreakGamePlay() override { calls.push_back("OnBreakGamePlay"); }
    void OnConnectFail(SERVER_TYPE s) override;
    void OnDisconnect(SERVER_TYPE s) override;
    void OnReconnected() override { calls.push_back("OnReconnected"); }
    void OnPacketLock() override { calls.push_back("OnPacketLock"); }
    void OnException(std::string msg) override { calls.push_back("OnException:" + msg); }

    bool Called(const std::string& call) const;
    std::vector<std::string> calls;
};

// A fresh world with the local server running and the network client initialised against it:
// both addresses set to the server's loopback ports and its certificate trusted. Steps the world
// in physics steps; the waits for the socket are the only real-time waits.
class NetClientTest : public WorldTest {
  protected:
    NetClientTest();

    NetworkManager& net();
    // Steps the world one physics step at a time until `done` holds, at most `maxSteps` steps;
    // between steps it waits (a few milliseconds at most) for the network. False when it never held.
    bool StepUntil(const std::function<bool()>& done, int maxSteps = 2000);
    // Game time passing with nothing awaited from the network.
    static void StepSeconds(double seconds);
    // Connects the server and steps until its handshake was accepted; false when it was not.
    bool Connect(SERVER_TYPE server);

    LocalServer local;
    std::shared_ptr<RecordingNetworkAction> actions = std::make_shared<RecordingNetworkAction>();
    std::vector<NetworkResult> connectResults;
};

}  // namespace testsupport
