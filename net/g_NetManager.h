#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "net/NetworkCallBack.h"
#include "net/NetworkConstants.h"

class INetworkAction;
class NetworkManager;
class PacketRead;

// The network driver on the persistent "[Network]" object: in every physics step it runs the
// resume-check test, one frameUpdate of the manager, and dispatches the action it returns: a
// connect result, a lost connection, a system message, or a lobby or match message to the one
// registered callback of each. An error raised by a message callback is logged, appended to
// "GameLog.txt" and shown through INetworkAction::OnException; the loop goes on.
//
// Going to the background marks every connection that is up as paused; coming back sends each a
// resume check, and a server that has not answered within 5 s closes both connections and
// restarts the app at the login scene.
class g_NetManager : public engine::Component {
  public:
    using dgMessage = std::function<void()>;

    void Initialize(NetworkManager* networkmanager, std::shared_ptr<INetworkAction> networkAction);
    void Callback_recv(NetworkCallBack::OnRecvMessage callback) { _callback_recv = std::move(callback); }
    void Callback_recv_Ax(NetworkCallBack::OnRecvMessageAx callback) {
        _callback_recv_Ax = std::move(callback);
    }
    void Callback_connect(NetworkCallBack::OnConnectResult callback) {
        _callback_connect = std::move(callback);
    }

    // Runs `_arg` once after `fDelay` seconds; a second call before it fires replaces it.
    void SendMessage(dgMessage _arg, float fDelay);
    void DelayMessage();

    void OnConnectResult(bool bResult, SERVER_TYPE ServerType);
    void OnDisconnectResult(SERVER_TYPE ServerType);
    void OnRecvMessageSystem(std::uint16_t pType, SERVER_TYPE _ServerType, PacketRead& reader);
    void OnRecvMessage(std::uint16_t pType, SERVER_TYPE _ServerType,
                       const std::vector<std::uint8_t>& payload);
    void UpdateResumeConnectCheck(float fNow);
    void DisconnectByResume();

    INetworkAction* networkAction() const { return _networkAction.get(); }
    bool bOnResumeConnectionStatus = false;

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    friend class NetworkManager;
    void FixedUpdate() override;
    // `read`: the sockets are read first (once a frame).
    void Dispatch(bool read);
    void SendReconnect(SERVER_TYPE ServerType);
    void ReportHandlerError(const std::exception& error);

    NetworkManager* _networkmanager = nullptr;
    std::shared_ptr<INetworkAction> _networkAction;
    NetworkCallBack::OnConnectResult _callback_connect;
    NetworkCallBack::OnRecvMessage _callback_recv;
    NetworkCallBack::OnRecvMessageAx _callback_recv_Ax;
    dgMessage onEvent;
    int readFrame = -1;  // the frame the sockets were last read in
};
