#pragma once
#include <string>

#include "net/NetworkConstants.h"

// The application's reactions to what happens on the network; the network client calls these on
// the main thread and never owns the implementation.
class INetworkAction {
  public:
    virtual ~INetworkAction() = default;
    // The match connection was lost, a lobby reconnect was refused or a resume check timed out.
    virtual void OnReStart() = 0;
    // A lobby reconnect succeeded: leave a match in progress.
    virtual void OnBreakGamePlay() = 0;
    virtual void OnConnectFail(SERVER_TYPE err_svr) = 0;
    // The lobby connection was lost: offer the reconnect.
    virtual void OnDisconnect(SERVER_TYPE err_svr) = 0;
    virtual void OnReconnected() = 0;
    // The request watchdog found a request unanswered for too long.
    virtual void OnPacketLock() = 0;
    // A message handler failed; msg is the formatted error.
    virtual void OnException(std::string msg) = 0;
};
