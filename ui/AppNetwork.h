#pragma once
#include "net/INetworkAction.h"

// The app's answers to the network client: back to the login scene, the break screens, the
// disconnect popup and the exception box. Made by the login sequence and handed to
// NetworkManager::Initialize.
class AppNetwork : public INetworkAction {
  public:
    // Loads the login scene with force.
    void OnReStart() override;
    // Leaves a match in progress for the roster scene; elsewhere nothing.
    void OnBreakGamePlay() override;
    // The break for a connection error, whatever the server.
    void OnConnectFail(SERVER_TYPE err_svr) override;
    // Opens the disconnect popup that offers the reconnect.
    void OnDisconnect(SERVER_TYPE err_svr) override;
    void OnReconnected() override;
    // The break for a network delay.
    void OnPacketLock() override;
    // An OK box titled "Exception" with the text.
    void OnException(std::string msg) override;
};
