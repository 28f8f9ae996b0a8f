/*
 * Drives the network from the engine's fixed steps: FixedUpdate tests for an overdue resume check,
 * then takes at most one action from the manager and dispatches it. Connection results, losses and
 * system messages are handled here and reported through INetworkAction, while other messages go to
 * the registered callbacks. Initialize must supply the manager first; until then the steps and the
 * pause events do nothing. A resumed lobby connection passes through SendReconnect and the
 * server's reply before the game hears of it.
 */
#include "net/g_NetManager.h"

#include "engine/DeviceClock.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/EnumNames.h"
#include "net/ExceptionParser.h"
#include "net/INetworkAction.h"
#include "net/NetworkManager.h"
#include "net/PacketChecker.h"
#include "net/PacketRead.h"
#include "tables/GameGlobal.h"

namespace {

constexpr float kResumeCheckSeconds = 5.0f;
constexpr float kPacketLockSeconds = 10.0f;

// These types are answered inside this class and never reach the registered message callbacks.
bool IsSystemAnswer(std::uint16_t type) {
    return type == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT) ||
           type == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::HEART_BEAT) ||
           type == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT);
}

}  // namespace

void g_NetManager::Awake() {
    // SendMessage schedules and cancels the delayed call by this name, so the text must be the
    // same in all three places.
    RegisterMethod("DelayMessage", [this] { DelayMessage(); });
}

void g_NetManager::Initialize(NetworkManager* networkmanager, std::shared_ptr<INetworkAction> networkAction) {
    _networkmanager = networkmanager;
    _networkAction = std::move(networkAction);
    PacketChecker::UnlockAll();
    PacketChecker::Active(gameObject(), kPacketLockSeconds, [this] {
        // The pointer is tested when the lock callback runs, not when it is registered, so a null
        // action is tolerated.
        if (_networkAction) _networkAction->OnPacketLock();
    });
}

void g_NetManager::OnDestroy() {
    if (_networkmanager) _networkmanager->DriverGone(this);
}

void g_NetManager::SendMessage(dgMessage _arg, float fDelay) {
    onEvent = std::move(_arg);
    // Without the cancel, an older timer would run the new function too early: with 5 s asked at
    // time 0 and 3 s asked at time 4, it would run at 5 instead of 7.
    CancelInvoke("DelayMessage");
    Invoke("DelayMessage", fDelay);
}

void g_NetManager::DelayMessage() {
    // The function leaves its slot before it runs, so it can call SendMessage itself without its
    // new request being cleared. The explicit null is needed because a moved-from std::function
    // has no specified content.
    dgMessage run = std::move(onEvent);
    onEvent = nullptr;
    if (run) run();
}

void g_NetManager::FixedUpdate() {
    if (!_networkmanager) return;
    if (bOnResumeConnectionStatus)
        UpdateResumeConnectCheck(static_cast<float>(engine::Time::realtimeSinceStartup()));
    // What has come is read at a frame's first step: a long frame stands for frames in which
    // nothing came, and what comes while it runs is the next frame's.
    const int frame = engine::Time::frameCount();
    // If three steps fall in frame 42 after a read in frame 41, they pass true, false, false. The
    // start value -1 makes the first step read. The later steps still dispatch what frameUpdate
    // returns.
    Dispatch(frame != readFrame);
    readFrame = frame;
}

// One call handles one action at most, so a burst of messages is spread over several steps.
void g_NetManager::Dispatch(bool read) {
    std::optional<NetworkAction> action = _networkmanager->frameUpdate(read);
    if (!action) return;
    switch (action->eAction) {
        case NETWORK_ACTION::eNET_ONDISCONNECT:
            OnDisconnectResult(action->ServerType);
            break;
        case NETWORK_ACTION::eNET_ONCONNECT:
            OnConnectResult(action->bResult, action->ServerType);
            break;
        case NETWORK_ACTION::eNET_RECV_TCP:
            if (IsSystemAnswer(action->packetType)) {
                // The try also covers building the reader, so an exception from a short or
                // malformed body is reported and the step ends normally.
                try {
                    PacketRead reader(action->_buff);
                    OnRecvMessageSystem(action->packetType, action->ServerType, reader);
                } catch (const std::exception& error) {
                    ReportHandlerError(error);
                }
            } else {
                OnRecvMessage(action->packetType, action->ServerType, action->_buff);
            }
            break;
        default:
            break;
    }
}

void g_NetManager::OnConnectResult(bool bResult, SERVER_TYPE ServerType) {
    engine::Log::Output("##Network ConnectResult!!! {0} {1}", ServerType, bResult);
    if (ServerType == SERVER_TYPE::GSERVER) {
        if (!bResult) {
            // A failed lobby connection is reported twice: here to the action object and below to
            // the connect callback.
            if (_networkAction) _networkAction->OnConnectFail(SERVER_TYPE::GSERVER);
        } else if (_networkmanager->IsReconnect(SERVER_TYPE::GSERVER)) {
            engine::Log::Output("##Newwork Reconnect Protocol Start!");
            SendReconnect(ServerType);
            // The connect callback is left out on a reconnect, because the connection is usable
            // only after the server accepts the ticket; OnReconnected then tells the game.
            return;
        }
    }
    if (_callback_connect) _callback_connect(NetworkResult{bResult, {}, ServerType});
}

// Presents the stored ticket to the server. The answer arrives later as NET_USER_RECONNECT_RESULT
// and is settled in OnRecvMessageSystem.
void g_NetManager::SendReconnect(SERVER_TYPE ServerType) {
    ReconnectTicket ticket;
    if (!_networkmanager->FindTicket(ServerType, ticket)) {
        // Without a ticket the server can only refuse; waiting for it would hold the lobby forever.
        engine::Log::Warning("##Network Reconnect {0} without a ticket", ServerType);
        _networkmanager->Disconnect(ServerType);
        engine::Log::Output("##Network Reconnect Fail!");
        if (_networkAction) _networkAction->OnReStart();
        return;
    }
    PacketWriter writer =
        _networkmanager->PacketEx(PROTOCOL_SYSTEM::NET_USER_RECONNECT, PACKET_ENCRYPT_TYPE::pET_AES);
    // The server reads these values by position: the three ticket numbers, then the device's time.
    writer.Serialize(static_cast<std::int32_t>(ticket.GameToken));
    writer.Serialize(static_cast<std::int32_t>(ticket.TokenKey));
    writer.Serialize(static_cast<std::int32_t>(ticket.LoginToken));
    writer.Serialize(engine::DeviceClock::Now().ToOADate());
    writer.SendPacketEx(true);
}

void g_NetManager::OnDisconnectResult(SERVER_TYPE ServerType) {
    engine::Log::Output("##Network disconnected!!! {0}", ServerType);
    // Packet locks are released even when there is no action object to tell.
    PacketChecker::UnlockAll();
    if (!_networkAction) return;
    // Losing the lobby server leaves the next step to OnDisconnect; losing any other server goes
    // straight to a restart.
    if (ServerType == SERVER_TYPE::GSERVER)
        _networkAction->OnDisconnect(SERVER_TYPE::GSERVER);
    else
        _networkAction->OnReStart();
}

void g_NetManager::OnRecvMessageSystem(std::uint16_t pType, SERVER_TYPE _ServerType, PacketRead& reader) {
    switch (static_cast<PROTOCOL_SYSTEM>(pType)) {
        case PROTOCOL_SYSTEM::NET_USER_RECONNECT_RESULT: {
            // Zero means accepted. Any other value drops the connection and restarts, and the rest
            // of the body is not read.
            if (reader.ReadByte() != 0) {
                _networkmanager->Disconnect(_ServerType);
                engine::Log::Output("##Network Reconnect Fail!");
                if (_networkAction) _networkAction->OnReStart();
                return;
            }
            // This value is not kept, but it must be read to move the reader on to tokenKey.
            reader.ReadInt32();
            int tokenKey = reader.ReadInt32();
            int loginToken = reader.ReadInt32();
            // The server's new keys replace the old ones in the ticket, so the next reconnect
            // presents these.
            _networkmanager->UpdateTicket(_ServerType, tokenKey, loginToken);
            _networkmanager->Reconnect(_ServerType, false);
            engine::Log::Output("##Network Reconnect Success!");
            if (_networkAction) {
                // The game first learns that the connection is back, and then that the play in
                // progress is broken off.
                _networkAction->OnReconnected();
                _networkAction->OnBreakGamePlay();
            }
            return;
        }
        case PROTOCOL_SYSTEM::HEART_BEAT:
            _networkmanager->UpdateLatency(_ServerType, reader.ReadInt32());
            return;
        case PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION_RESULT:
            bOnResumeConnectionStatus = false;
            engine::Log::Output("##Network ResumeConnectionStatus = False");
            _networkmanager->OnResumeConnectionStateSuccess(_ServerType);
            return;
        default:
            return;
    }
}

void g_NetManager::OnRecvMessage(std::uint16_t pType, SERVER_TYPE _ServerType,
                                 const std::vector<std::uint8_t>& payload) {
    // Match server messages have their own callback; those of every other server type go to
    // _callback_recv. A message is dropped when its callback is not set.
    const auto& callback = _ServerType == SERVER_TYPE::ASERVER ? _callback_recv_Ax : _callback_recv;
    if (!callback) return;
    try {
        PacketRead reader(payload);
        callback(pType, reader);
    } catch (const std::exception& error) {
        ReportHandlerError(error);
    }
}

// The log, the log file and the action object all receive the same text. Nothing is thrown on, so
// the next step goes on dispatching.
void g_NetManager::ReportHandlerError(const std::exception& error) {
    std::string text = ExceptionParser(error).ToString();
    engine::Log::Error("##Network a message handler failed: {0}", text);
    GameGlobal::Inst().LogFile(text);
    if (_networkAction) _networkAction->OnException(text);
}

void g_NetManager::UpdateResumeConnectCheck(float now) {
    if (!bOnResumeConnectionStatus) return;
    // A server counts as overdue only while its check is pending and more than 5 s old: one sent
    // at 100.0 is still in time at 105.0 and overdue at 105.1.
    auto overdue = [&](SERVER_TYPE server) {
        return _networkmanager->GetResumeConnectionState(server) &&
               now - _networkmanager->GetResumeConnectionStateTime(server) > kResumeCheckSeconds;
    };
    // One overdue server is enough to close both connections.
    if (!overdue(SERVER_TYPE::GSERVER) && !overdue(SERVER_TYPE::ASERVER)) return;
    engine::Log::Warning("#Network : Resume Check Error!!");
    _networkmanager->OnResumeConnectionStateSuccess(SERVER_TYPE::GSERVER);
    _networkmanager->OnResumeConnectionStateSuccess(SERVER_TYPE::ASERVER);
    DisconnectByResume();
}

void g_NetManager::DisconnectByResume() {
    // Clearing the flag first stops later steps from running the test and asking for another
    // restart.
    bOnResumeConnectionStatus = false;
    _networkmanager->Disconnect(SERVER_TYPE::GSERVER);
    _networkmanager->Disconnect(SERVER_TYPE::ASERVER);
    if (_networkAction) _networkAction->OnReStart();
}

void g_NetManager::OnApplicationPause(bool paused) {
    if (!_networkmanager) return;
    if (paused) {
        // Marked on the way out, so coming back checks that the servers kept the connections.
        _networkmanager->OnPauseConnectionState(SERVER_TYPE::GSERVER);
        _networkmanager->OnPauseConnectionState(SERVER_TYPE::ASERVER);
        return;
    }
    // A check still under way is left alone, so leaving and returning again does not restart its 5
    // s.
    if (bOnResumeConnectionStatus) return;
    auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Both results are stored before they are combined; calling the second inside the || would
    // skip the match server whenever the lobby check was sent.
    bool sentLobby = _networkmanager->OnResumeConnectionState(SERVER_TYPE::GSERVER, now);
    bool sentMatch = _networkmanager->OnResumeConnectionState(SERVER_TYPE::ASERVER, now);
    bOnResumeConnectionStatus = sentLobby || sentMatch;
}

void g_NetManager::OnApplicationQuit() {
    if (_networkmanager) _networkmanager->Release();
    engine::Log::Output("##Network ~OnApplicationQuit");
}
