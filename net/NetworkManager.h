#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/ReconnectTicket.h"
#include "net/ConnectAddress.h"
#include "net/NetworkAction.h"
#include "net/NetworkCallBack.h"
#include "net/NetworkConstants.h"
#include "net/PacketWriter.h"

class INetworkAction;
class NetworkSocket;
class g_NetManager;
namespace engine {
class TlsConnector;
class TlsContext;
class TlsStream;
}  // namespace engine

// The client's whole transport: at most one connection to the lobby server (GSERVER) and one to
// the match server (ASERVER), each TCP inside TLS, the server's certificate checked against the
// certificate authority set with UpdateCertificateAuthority.
//
// Everything runs on the main thread in the physics step: the driver "[Network]" calls
// frameUpdate once per step, which reads what each socket has (at a frame's first step, never
// waiting), flushes the system and then the normal send queue (one write per queue per step, to
// one server), sends heartbeats (looked at in a frame's first step) and hands out at most one
// NetworkAction. The one other thread is an asynchronous connect: it resolves the host, connects
// and runs the TLS handshake, then posts its outcome to an inbox that the next frameUpdate takes
// in; nothing else is shared with it.
//
// A refused frame (bad sequence, empty, bad checksum, undecipherable) closes that connection and
// is reported as a closed peer, like a connection the server cut.
class NetworkManager {
  public:
    // This thread's one instance (see Singleton).
    static NetworkManager& Inst();

    NetworkManager();
    ~NetworkManager();

    // Closes both connections and starts afresh; keeps the addresses, the certificate authority,
    // the packets waiting in the normal queue and an existing driver. Creates the driver
    // "[Network]" (kept across scenes) on first use, which keeps `networkAction`.
    void Initialize(std::shared_ptr<INetworkAction> networkAction);
    // Closes every connection; the loop does nothing until the next Initialize.
    void Release();

    // The certificate authority (a PEM file) that servers' certificates must chain to. Without one
    // every connect fails. False, with an error logged, when the file cannot be used.
    bool UpdateCertificateAuthority(const std::filesystem::path& caFile);

    // Starts an asynchronous connect to the stored address; the outcome arrives as an
    // eNET_ONCONNECT action, the callback is called from its dispatch. Without a stored address
    // it logs and reports nothing.
    void ConnectToServerEx(NetworkCallBack::OnConnectResult callback, SERVER_TYPE ServerType);
    void ConnectedToServer(const std::string& host, int port, NetworkCallBack::OnConnectResult callback,
                           SERVER_TYPE ServerType);
    // Closes the server's connection, if any, and reports nothing.
    void Disconnect(SERVER_TYPE ServerType);

    void UpdateAddress(SERVER_TYPE _ServerType, const std::string& _IPAdress, std::uint16_t _Port);
    bool FindAddress(SERVER_TYPE ServerType, ConnectAddress& address) const;
    void UpdateServerInfo(SERVER_TYPE ServerType, const std::string& ip, std::uint16_t port);
    void UpdateServerInfo(SERVER_TYPE ServerType, std::uint32_t ip, std::uint16_t port);
    // "a.b.c.d" with the first octet in the lowest 8 bits.
    static std::string BinaryToIP(std::int64_t lBinaryAddress);
    // The first address of the host name, empty when it has none or cannot be resolved (logged).
    static std::string DomainToIP(const std::string& strDomain);

    // Creates the server's ticket when missing: GameToken = the current game token of the server.
    void UpdateTicket(SERVER_TYPE _ServerType, int UserKey, int LoginToken);
    bool FindTicket(SERVER_TYPE ServerType, ReconnectTicket& ticket) const;
    void Reconnect(SERVER_TYPE ServerType, bool value);
    bool IsReconnect(SERVER_TYPE ServerType) const;
    // The game token of the server's last accepted handshake.
    int GameToken(SERVER_TYPE ServerType) const;

    // Replace the driver's lobby or match message callback; ignored while there is no driver.
    void CallBackRecv(NetworkCallBack::OnRecvMessage callback);
    void CallBackRecvAx(NetworkCallBack::OnRecvMessageAx callback);

    // A writer for one message body, bound to this manager; send it with SendPacketEx (lobby) or
    // SendPacketAx (match).
    PacketWriter PacketEx(std::uint16_t packetType,
                          PACKET_ENCRYPT_TYPE pETType = PACKET_ENCRYPT_TYPE::pET_NONE);
    template <typename E>
    requires std::is_enum_v<E> PacketWriter
    PacketEx(E packetType, PACKET_ENCRYPT_TYPE pETType = PACKET_ENCRYPT_TYPE::pET_NONE) {
        return PacketEx(static_cast<std::uint16_t>(packetType), pETType);
    }
    // Queues a copy of the body on the system (bSystem) or normal queue. False, queuing nothing
    // and logging an error, when the body is too long for one frame of its cipher.
    bool AppendNetworkSendQ(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC,
                            std::span<const std::uint8_t> body, bool bSystem, SERVER_TYPE ServerType);

    // One step of the loop; the next action, if any. `read` (a frame's first step): what the
    // sockets have is read first, and the heartbeats are looked at.
    std::optional<NetworkAction> frameUpdate(bool read = true);

    // Removes that server's packets from the normal queue and its actions from the action queue,
    // keeping the rest in order, and that server's packets from the system queue.
    void ResetQ(SERVER_TYPE _ServerType);
    void ResetSendQ();
    int SendQCount() const { return static_cast<int>(NetworkSendQ.size()); }
    int SystemQCount() const { return static_cast<int>(NetworkSystemQ.size()); }
    int ActionQCount() const { return static_cast<int>(NetworkActionQ.size()); }
    bool IsConnected(SERVER_TYPE ServerType) const;
    // The connection is up and its handshake was accepted.
    bool IsAuthenticated(SERVER_TYPE ServerType) const;

    // Heartbeats and their latency go by the wall clock, not the loop's: the server expects one
    // every ten real seconds, however fast a host runs its loop. Tests replace the clock (seconds);
    // an empty one restores the wall clock.
    void SetHeartBeatClock(std::function<double()> clock) { heartBeatClock = std::move(clock); }
    void ForceHeartBeat(SERVER_TYPE ServerType);
    void UpdateLatency(SERVER_TYPE ServerType, int sendLatency);
    int sendLatency(SERVER_TYPE ServerType) const;
    int recvLatency(SERVER_TYPE ServerType) const;

    void OnPauseConnectionState(SERVER_TYPE ServerType);
    // Sends the resume check for a connection marked paused; true when it was sent.
    bool OnResumeConnectionState(SERVER_TYPE ServerType, float fTime);
    bool GetResumeConnectionState(SERVER_TYPE ServerType) const;
    float GetResumeConnectionStateTime(SERVER_TYPE ServerType) const;
    void OnResumeConnectionStateSuccess(SERVER_TYPE ServerType);

    // The server's connection, or null.
    NetworkSocket* SocketNetwork(SERVER_TYPE ServerType) const;
    g_NetManager* driver() const { return g_Network; }
    // Asks the driver to run `_arg` once after `fDelay` seconds (one pending at a time).
    void SendMessage(std::function<void()> _arg, float fDelay);

    // Why the server's last connect failed; empty once one succeeded.
    const std::string& connectError(SERVER_TYPE ServerType) const;

    // A connect has been started and its outcome not yet taken in by a step.
    bool Connecting() const { return m_Connector[0] || m_Connector[1]; }

    // Blocks the calling thread at most `timeoutMs` until a connection has bytes to read or a
    // connect finished. For programs and tests that step the loop by hand instead of sleeping.
    // True when something has come for the next step to handle; then it does not block when
    // something came before the call (an action still queued, bytes already read by TLS). The
    // next frame's read goes by what it saw of each socket.
    bool WaitForNetwork(int timeoutMs);
    // While held, steps read nothing and hand out no action; sends and heartbeats go on. A host
    // that woke behind its clock steps the frames before what came, as they were before it came.
    void HoldReads(bool hold) { holdReads = hold; }

  private:
    friend class g_NetManager;

    struct ConnectDone {
        SERVER_TYPE server;
        int attempt;
        std::unique_ptr<engine::TlsStream> stream;
        std::string error;
    };

    static int Slot(SERVER_TYPE ServerType);
    void handleConnect(ConnectDone done);  // main thread, from the inbox
    void TakeConnectInbox();
    void _ReadPacket(SERVER_TYPE ServerType);
    bool OnConnectHandshakeResult(SERVER_TYPE ServerType, const NetworkAction& frame);
    void _SendPacketSystem() { FlushQueue(NetworkSystemQ, true); }
    void _SendPacket() { FlushQueue(NetworkSendQ, false); }
    void FlushQueue(std::deque<NetworkSend>& queue, bool bSystem);
    float HeartBeatNow() const;
    void _HeartBeat();
    void SendHeartBeat(float fNow, NetworkSocket& socket);
    // Closes the connection, empties its slot and queues eNET_ONDISCONNECT with result false.
    void DropConnection(SERVER_TYPE ServerType);
    void QueueAction(NETWORK_ACTION eAction, SERVER_TYPE ServerType, bool bResult);
    void DriverGone(g_NetManager* driver);

    std::array<std::unique_ptr<NetworkSocket>, 2> m_NetworkSocket;
    std::array<std::unique_ptr<engine::TlsConnector>, 2> m_Connector;
    std::array<int, 2> m_ConnectAttempt{0, 0};
    std::array<std::string, 2> m_ConnectError;
    std::vector<std::uint8_t> SendStream;
    std::array<std::vector<std::uint8_t>, 2> RecvStream;
    std::deque<NetworkSend> NetworkSystemQ;
    std::deque<NetworkSend> NetworkSendQ;
    std::deque<NetworkAction> NetworkActionQ;
    NetworkCallBack::OnConnectResult _callback_connect;
    g_NetManager* g_Network = nullptr;
    std::array<bool, 2> bReconnecting{false, false};
    std::array<int, 2> m_GameToken{0, 0};
    std::map<SERVER_TYPE, ReconnectTicket> dicTicket;
    std::map<SERVER_TYPE, ConnectAddress> dicAdress;
    std::shared_ptr<engine::TlsContext> tlsContext;
    bool released = true;

    // The connect workers' inbox, and an event descriptor they signal to wake WaitForNetwork.
    std::mutex inboxMutex;
    std::vector<ConnectDone> connectInbox;
    // Whether connectInbox holds anything, for the loop to see without taking the lock.
    std::atomic<bool> inboxFilled{false};
    int wakeFd = -1;
    // What the last WaitForNetwork saw of each slot's socket, for the next read to go by in place
    // of a look of its own; none when it did not look.
    std::array<std::optional<bool>, 2> heard;
    bool holdReads = false;
    std::function<double()> heartBeatClock;
};
