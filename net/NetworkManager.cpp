/*
 * Holds at most one TLS connection per server and moves packets between the game and the two
 * servers through queues. A finished connect is posted to an inbox; frameUpdate takes that up
 * first, then reads frames, flushes the send queues and hands back at most one waiting action. An
 * open stream does not yet count as success: a connect is reported as good once the server has
 * accepted the handshake. Per-server state sits in arrays indexed by Slot. After Release,
 * frameUpdate does nothing until Initialize runs again. WaitForNetwork may run before a step and
 * leaves in heard what the next read relies on.
 */
#include "net/NetworkManager.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/net/TlsConnector.h"
#include "engine/net/TlsContext.h"
#include "engine/net/TlsStream.h"
#include "foundation/EnumNames.h"
#include "foundation/Singleton.h"
#include "net/NetworkSocket.h"
#include "net/PacketRead.h"
#include "net/g_NetManager.h"

namespace {

constexpr int kSendTimeOutMs = 1000;
// Serves both as the sending interval and as the gap UpdateLatency expects between two calls, so
// changing it moves both together.
constexpr float kHeartBeatSeconds = 10.0f;
constexpr std::array<SERVER_TYPE, 2> kServers{SERVER_TYPE::GSERVER, SERVER_TYPE::ASERVER};

}  // namespace

NetworkManager& NetworkManager::Inst() {
    return Singleton<NetworkManager>::Inst([] { return new NetworkManager(); });
}

// Non-blocking, so reading the wake-up when nobody has posted returns at once instead of stalling
// the caller.
NetworkManager::NetworkManager() : wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    SendStream.reserve(NetworkConstants::DEFAULT_BUFFER_SIZE);
}

// The wake-up descriptor is closed last because a connector's callback writes to it, and Release
// is what lets go of the connectors. The driver outlives this object, so its back pointer is
// cleared.
NetworkManager::~NetworkManager() {
    Release();
    if (g_Network) g_Network->_networkmanager = nullptr;
    if (wakeFd >= 0) ::close(wakeFd);
}

// The index into every per-server array. SERVER_MAX gives -1, which must be tested before the cast
// to size_t; callers that skip the test pass a server they know to be one of the two.
int NetworkManager::Slot(SERVER_TYPE ServerType) {
    return ServerType == SERVER_TYPE::ASERVER ? 1 : ServerType == SERVER_TYPE::GSERVER ? 0 : -1;
}

const std::string& NetworkManager::connectError(SERVER_TYPE ServerType) const {
    // Static, so the reference returned for an unknown server stays valid after the call.
    static const std::string none;
    const int i = Slot(ServerType);
    return i >= 0 ? m_ConnectError[static_cast<std::size_t>(i)] : none;
}

// Starts from a clean state and can be called again. The driver object is created once: while it
// exists, a later call keeps it and does not use the networkAction passed in.
void NetworkManager::Initialize(std::shared_ptr<INetworkAction> networkAction) {
    Release();
    // Release has just set this to true, so it must be cleared after that call or frameUpdate
    // would return nothing.
    released = false;
    holdReads = false;
    bReconnecting = {false, false};
    m_GameToken = {0, 0};
    dicTicket.clear();
    NetworkActionQ.clear();
    if (!g_Network) {
        engine::GameObject* go = engine::GameObject::Create("[Network]");
        engine::GameObject::DontDestroyOnLoad(go);
        g_Network = go->AddComponent<g_NetManager>();
        g_Network->Initialize(this, std::move(networkAction));
    }
    SendStream.clear();
    for (auto& buffer : RecvStream) {
        buffer.clear();
        buffer.reserve(NetworkConstants::DEFAULT_BUFFER_SIZE);
    }
    NetworkSystemQ.clear();
}

// Connectors are let go before the inbox is emptied, so an outcome posted up to that point is
// thrown away with the rest.
void NetworkManager::Release() {
    for (SERVER_TYPE server : kServers) {
        int i = Slot(server);
        m_Connector[static_cast<std::size_t>(i)].reset();
        if (auto& socket = m_NetworkSocket[static_cast<std::size_t>(i)]) socket->Disconnect();
        m_NetworkSocket[static_cast<std::size_t>(i)].reset();
    }
    std::lock_guard lock(inboxMutex);
    connectInbox.clear();
    inboxFilled.store(false, std::memory_order_relaxed);
    released = true;
}

// The context is replaced only after the new one has loaded, so a bad file leaves the former one
// in use. Connects started later pick up the new context; a connector already running was given
// the old one.
bool NetworkManager::UpdateCertificateAuthority(const std::filesystem::path& caFile) {
    std::string error;
    std::shared_ptr<engine::TlsContext> context = engine::TlsContext::Client(caFile, error);
    if (!context) {
        engine::Log::Error("#Network {0}", error);
        return false;
    }
    tlsContext = std::move(context);
    return true;
}

// Starts a connect and returns without waiting for it. An open connection of the same server is
// closed first, even if no address is then found. An unknown server or a missing address ends the
// call with no action queued, so the callback hears nothing in those two cases.
void NetworkManager::ConnectToServerEx(NetworkCallBack::OnConnectResult callback, SERVER_TYPE ServerType) {
    int i = Slot(ServerType);
    if (i < 0) return;
    auto slot = static_cast<std::size_t>(i);
    if (m_NetworkSocket[slot]) {
        Disconnect(ServerType);
        engine::Log::Output("#Network Connected {0} Force Disconnect!!!", ServerType);
    }
    ConnectAddress address;
    if (!FindAddress(ServerType, address)) {
        engine::Log::Warning("#Network Connect Info Not Found {0}", ServerType);
        return;
    }
    engine::Log::Output("#Network Connect Try {0}", ServerType);
    m_NetworkSocket[slot].reset();
    // The driver gets its copy before the callback is moved into the member; the other way round
    // it would receive an empty function.
    if (g_Network) g_Network->Callback_connect(callback);
    _callback_connect = std::move(callback);
    try {
        auto socket = std::make_unique<NetworkSocket>();
        socket->Init(ServerType);
        m_NetworkSocket[slot] = std::move(socket);
        RecvStream[slot].clear();
        // The number is captured by value, so the outcome can later be matched against the slot's
        // current attempt.
        int attempt = ++m_ConnectAttempt[slot];
        m_Connector[slot] = std::make_unique<engine::TlsConnector>(
            address.IPAddress, address.Port, tlsContext,
            [this, ServerType, attempt](engine::TlsConnector::Outcome outcome) {
                {
                    // The callback touches nothing but the inbox and the wake-up; sockets and
                    // queues are left to TakeConnectInbox. The inner scope drops the lock before
                    // the write below.
                    std::lock_guard lock(inboxMutex);
                    connectInbox.push_back(
                        {ServerType, attempt, std::move(outcome.stream), std::move(outcome.error)});
                    // Pairs with the acquire load in TakeConnectInbox. It is set under the same
                    // lock as the push, so the flag cannot be cleared between the two.
                    inboxFilled.store(true, std::memory_order_release);
                }
                // An eventfd takes 8-byte writes and adds the value to its counter, which makes it
                // readable and ends the poll in WaitForNetwork.
                std::uint64_t one = 1;
                [[maybe_unused]] ssize_t wrote = ::write(wakeFd, &one, sizeof one);
            });
    } catch (const std::exception& error) {
        // A failure to start is reported through the same action as a failed connect, so the
        // caller has one path to handle.
        engine::Log::Error("#Network Connect {0} failed: {1}", ServerType, error.what());
        Disconnect(ServerType);
        QueueAction(NETWORK_ACTION::eNET_ONCONNECT, ServerType, false);
    }
}

void NetworkManager::ConnectedToServer(const std::string& host, int port,
                                       NetworkCallBack::OnConnectResult callback, SERVER_TYPE ServerType) {
    UpdateAddress(ServerType, host, static_cast<std::uint16_t>(port));
    ConnectToServerEx(std::move(callback), ServerType);
}

// Closes the slot without queueing an event; DropConnection is the form that tells the game.
// Packets and actions already queued for the server stay until ResetQ removes them.
void NetworkManager::Disconnect(SERVER_TYPE ServerType) {
    engine::Log::Output("#Network Disconnect! {0}", ServerType);
    int i = Slot(ServerType);
    if (i < 0) return;
    auto slot = static_cast<std::size_t>(i);
    // A connect still running is cancelled; an outcome already posted is stale by its attempt.
    m_Connector[slot].reset();
    // If a connect took attempt 5, this makes it 6 and the next connect 7, so an outcome posted as
    // 5 no longer matches in handleConnect.
    ++m_ConnectAttempt[slot];
    if (m_NetworkSocket[slot]) {
        m_NetworkSocket[slot]->Disconnect();
        m_NetworkSocket[slot].reset();
    }
    // The start of a frame left here would be read as the beginning of the next connection's
    // stream.
    RecvStream[slot].clear();
}

// Affects the next ConnectToServerEx; a connection already open keeps running to the old address.
void NetworkManager::UpdateAddress(SERVER_TYPE _ServerType, const std::string& _IPAdress,
                                   std::uint16_t _Port) {
    auto [at, added] = dicAdress.insert_or_assign(_ServerType, ConnectAddress{_IPAdress, _Port});
    (void)at;
    if (added)
        engine::Log::Output("#Network New Address {0} {1} {2}", _ServerType, _IPAdress, _Port);
    else
        engine::Log::Output("#Network Update Address {0} {1} {2}", _ServerType, _IPAdress, _Port);
}

// Leaves address untouched when it returns false.
bool NetworkManager::FindAddress(SERVER_TYPE ServerType, ConnectAddress& address) const {
    auto found = dicAdress.find(ServerType);
    if (found == dicAdress.end()) return false;
    address = found->second;
    return true;
}

void NetworkManager::UpdateServerInfo(SERVER_TYPE ServerType, const std::string& ip, std::uint16_t port) {
    UpdateAddress(ServerType, ip, port);
}

void NetworkManager::UpdateServerInfo(SERVER_TYPE ServerType, std::uint32_t ip, std::uint16_t port) {
    UpdateAddress(ServerType, BinaryToIP(ip), port);
}

std::string NetworkManager::BinaryToIP(std::int64_t lBinaryAddress) {
    auto octet = [&](int n) { return (lBinaryAddress >> (8 * n)) & 0xFF; };
    return fmt::format("{0}.{1}.{2}.{3}", octet(0), octet(1), octet(2), octet(3));
}

// Blocks while the name is resolved, and uses the first address found, IPv4 or IPv6. Returns an
// empty string when the lookup fails.
std::string NetworkManager::DomainToIP(const std::string& strDomain) {
    addrinfo hints{};
    // Without a socket type, getaddrinfo may list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int code = ::getaddrinfo(strDomain.c_str(), nullptr, &hints, &found); code != 0) {
        engine::Log::Warning("#Network Unable to resolve host: {0}", ::gai_strerror(code));
        return {};
    }
    std::string text;
    if (found) {
        char buffer[INET6_ADDRSTRLEN] = {};
        // inet_ntop wants the bare address, which lies at a different place in the IPv4 and IPv6
        // socket structures.
        const void* where =
            found->ai_family == AF_INET6
                ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr)
                : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr);
        if (::inet_ntop(found->ai_family, where, buffer, sizeof buffer)) text = buffer;
    }
    ::freeaddrinfo(found);
    return text;
}

// Copies the game token of the last accepted handshake, so it belongs after that handshake. The
// token survives a Disconnect and is replaced by the next accepted one.
void NetworkManager::UpdateTicket(SERVER_TYPE _ServerType, int UserKey, int LoginToken) {
    ReconnectTicket& ticket = dicTicket[_ServerType];
    ticket.GameToken = GameToken(_ServerType);
    ticket.TokenKey = UserKey;
    ticket.LoginToken = LoginToken;
}

bool NetworkManager::FindTicket(SERVER_TYPE ServerType, ReconnectTicket& ticket) const {
    auto found = dicTicket.find(ServerType);
    if (found == dicTicket.end()) return false;
    ticket = found->second;
    return true;
}

// While the flag is set, ordinary packets are held in their queue and heartbeats pause; system
// packets still go out, so a reconnect can be negotiated.
void NetworkManager::Reconnect(SERVER_TYPE ServerType, bool value) {
    if (int i = Slot(ServerType); i >= 0) bReconnecting[static_cast<std::size_t>(i)] = value;
}

bool NetworkManager::IsReconnect(SERVER_TYPE ServerType) const {
    int i = Slot(ServerType);
    return i >= 0 && bReconnecting[static_cast<std::size_t>(i)];
}

int NetworkManager::GameToken(SERVER_TYPE ServerType) const {
    int i = Slot(ServerType);
    return i >= 0 ? m_GameToken[static_cast<std::size_t>(i)] : 0;
}

void NetworkManager::CallBackRecv(NetworkCallBack::OnRecvMessage callback) {
    if (g_Network) g_Network->Callback_recv(std::move(callback));
}

void NetworkManager::CallBackRecvAx(NetworkCallBack::OnRecvMessageAx callback) {
    if (g_Network) g_Network->Callback_recv_Ax(std::move(callback));
}

// Starts a packet with its type and cipher set; the caller then serializes the fields and calls a
// send method, as SendHeartBeat does.
PacketWriter NetworkManager::PacketEx(std::uint16_t packetType, PACKET_ENCRYPT_TYPE pETType) {
    PacketWriter writer(this, 256);
    writer._HeaderEx(packetType, pETType);
    return writer;
}

// Queues a packet without looking at the connection: one for a server that is not up waits in the
// queue. The size is checked here so the sender learns of a refusal at once; a body of exactly
// MaxBody is accepted.
bool NetworkManager::AppendNetworkSendQ(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eNC,
                                        std::span<const std::uint8_t> body, bool bSystem,
                                        SERVER_TYPE ServerType) {
    if (body.size() > FrameCodec::MaxBody(eNC)) {
        engine::Log::Error(
            "[NET] packet {0}: a body of {1} bytes does not fit one {2} frame; the packet is refused",
            packetType, body.size(), eNC);
        return false;
    }
    // The span only borrows the caller's bytes, and the packet is framed later, so the body is
    // copied.
    NetworkSend send{eNC, packetType, std::vector<std::uint8_t>(body.begin(), body.end()), ServerType};
    (bSystem ? NetworkSystemQ : NetworkSendQ).push_back(std::move(send));
    return true;
}

// Runs one step and returns at most one action, so three waiting actions take three calls. With
// read false it still sends and delivers. While holdReads is set, reading and delivery stop but
// sending and heartbeats go on.
std::optional<NetworkAction> NetworkManager::frameUpdate(bool read) {
    if (released) return std::nullopt;
    TakeConnectInbox();
    if (read && !holdReads) {
        _ReadPacket(SERVER_TYPE::GSERVER);
        _ReadPacket(SERVER_TYPE::ASERVER);
        // What the wait heard is good for one read; a false kept longer would hide data that came
        // since.
        heard = {};
    }
    // Most steps have nothing to send.
    if (!NetworkSystemQ.empty()) _SendPacketSystem();
    if (!NetworkSendQ.empty()) _SendPacket();
    // A frame's steps run back to back, so one look at the wall clock a frame serves heartbeats ten
    // seconds apart.
    if (read) _HeartBeat();
    if (holdReads || NetworkActionQ.empty()) return std::nullopt;
    NetworkAction action = std::move(NetworkActionQ.front());
    NetworkActionQ.pop_front();
    return action;
}

void NetworkManager::TakeConnectInbox() {
    // Looked at every fixed step, without a call into the system or a lock: the wake-up only ends
    // a wait.
    if (!inboxFilled.load(std::memory_order_acquire)) return;
    std::vector<ConnectDone> done;
    {
        // Swapping keeps the lock short and lets the handlers run without it. The flag is cleared
        // under the lock, so an outcome posted afterwards sets it again and is taken on the next
        // step.
        std::lock_guard lock(inboxMutex);
        done.swap(connectInbox);
        inboxFilled.store(false, std::memory_order_relaxed);
    }
    for (ConnectDone& each : done) handleConnect(std::move(each));
}

// Takes up one connect outcome. A failure is queued for the game here; a success just sends the
// handshake, and OnConnectHandshakeResult reports it once the server has answered.
void NetworkManager::handleConnect(ConnectDone done) {
    auto slot = static_cast<std::size_t>(Slot(done.server));
    if (done.attempt != m_ConnectAttempt[slot] || !m_NetworkSocket[slot]) return;  // superseded or closed
    m_Connector[slot].reset();
    // An answer heard for the slot's former stream says nothing about the new one, so _ReadPacket
    // has to look again.
    heard[slot].reset();
    NetworkSocket& socket = *m_NetworkSocket[slot];
    m_ConnectError[slot] = done.error;
    if (!done.stream) {
        engine::Log::Warning("#Network Connect {0} failed: {1}", done.server, done.error);
        socket.Disconnect();
        QueueAction(NETWORK_ACTION::eNET_ONCONNECT, done.server, false);
        return;
    }
    std::vector<std::uint8_t> key = socket.CipherKey();
    socket.OnConnect(std::move(done.stream));
    engine::Log::Output("#Network Connected {0}", done.server);
    PacketWriter writer = PacketEx(PROTOCOL_SYSTEM::NET_CONNECT);
    // The parse result is dereferenced without a test, so ConnectUUID has to stay a well-formed
    // GUID.
    writer.Serialize(*Guid::Parse(NetworkConstants::ConnectUUID));
    writer.Serialize(static_cast<std::uint8_t>(0));
    writer._Body(key);
    done.server == SERVER_TYPE::ASERVER ? writer.SendPacketAx(true) : writer.SendPacketEx(true);
}

// Reads what has arrived and cuts it into frames, keeping an unfinished one for later. With 50
// bytes holding two frames of 20 and 10 bytes of a third, the offset stops at 40 and the last 10
// stay in the buffer.
void NetworkManager::_ReadPacket(SERVER_TYPE ServerType) {
    auto slot = static_cast<std::size_t>(Slot(ServerType));
    NetworkSocket* socket = m_NetworkSocket[slot].get();
    if (!socket || !socket->IsConnected() ||
        (socket->m_eConnectStatus != CONNECTION_STATUS::eCS_CONNECTED &&
         socket->m_eConnectStatus != CONNECTION_STATUS::eCS_AUTH))
        return;
    // Most steps nothing has come: a look costs a call, a read that finds nothing several; a wait
    // just before has looked already.
    if (!(heard[slot] ? *heard[slot] : socket->stream()->Readable())) return;
    std::vector<std::uint8_t>& buffer = RecvStream[slot];
    std::size_t before = buffer.size();
    engine::TlsStream::Io io = socket->stream()->ReadAvailable(buffer);
    if (io != engine::TlsStream::Io::Ok) {
        // The stream's error is logged first because DropConnection destroys the socket that holds
        // it.
        engine::Log::Output("#Network {0}: {1}", ServerType, socket->stream()->lastError());
        DropConnection(ServerType);
        return;
    }
    // Any bytes left over were already found to be an incomplete frame, so there is no point in
    // decoding them again.
    if (buffer.size() == before) return;
    std::size_t offset = 0;
    int taken = 0;
    while (offset < buffer.size()) {
        Frame frame;
        FrameCodec::Result result =
            socket->PacketDecrpt(std::span<const std::uint8_t>(buffer).subspan(offset), frame);
        if (result == FrameCodec::Result::Incomplete) {
            engine::Log::Output("##Network : Packet yet =>{0}, {1},{2}", buffer.size(), offset, taken);
            break;
        }
        if (result == FrameCodec::Result::Refused) {
            engine::Log::Error("#Network {0}: {1}; the refused frame closes the connection", ServerType,
                               socket->RefusalReason());
            // Frames decoded before the refused one stay queued, and the disconnect event follows
            // them.
            DropConnection(ServerType);
            return;
        }
        offset += frame.size;
        ++taken;
        NetworkAction action{NETWORK_ACTION::eNET_RECV_TCP, frame.type, std::move(frame.payload), true,
                             ServerType};
        // The handshake's answer is consumed here and reaches the game as a connect event, not as
        // a message.
        if (frame.type == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NETCONNECT_RESULT)) {
            // A refusal has destroyed the socket and cleared the buffer, both of which the loop
            // still refers to, so the method must leave at once.
            if (!OnConnectHandshakeResult(ServerType, action)) return;
        } else {
            NetworkActionQ.push_back(std::move(action));
        }
    }
    // One erase after the loop moves the remaining bytes once, not once per frame.
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Returns false when the connection has been dropped. A body too short for its fields leaves
// accepted false and so counts as a refusal.
bool NetworkManager::OnConnectHandshakeResult(SERVER_TYPE ServerType, const NetworkAction& frame) {
    auto slot = static_cast<std::size_t>(Slot(ServerType));
    int token = 0;
    bool accepted = false;
    try {
        PacketRead reader(frame._buff);
        token = reader.ReadInt32();
        accepted = reader.ReadBoolean();
    } catch (const PacketReadError& error) {
        engine::Log::Error("#Network {0}: a short connect result: {1}", ServerType, error.what());
    }
    if (!accepted) {
        engine::Log::Warning("#Network {0}: the server refused the connect handshake", ServerType);
        DropConnection(ServerType);
        return false;
    }
    m_GameToken[slot] = token;
    // The status changes before the event is queued, so IsAuthenticated already holds when the
    // connect event is delivered. Frames behind this one in the buffer are queued after that
    // event.
    m_NetworkSocket[slot]->m_eConnectStatus = CONNECTION_STATUS::eCS_AUTH;
    QueueAction(NETWORK_ACTION::eNET_ONCONNECT, ServerType, true);
    return true;
}

// Frames a run of packets for one server into SendStream and writes them together. For a queue of
// two GSERVER packets and one ASERVER packet, the first two share a write and the third waits for
// a later call.
void NetworkManager::FlushQueue(std::deque<NetworkSend>& queue, bool bSystem) {
    SendStream.clear();
    SERVER_TYPE batchServer = SERVER_TYPE::SERVER_MAX;
    while (!queue.empty()) {
        NetworkSend send = std::move(queue.front());
        queue.pop_front();
        int i = Slot(send.serverType);
        NetworkSocket* socket = i >= 0 ? m_NetworkSocket[static_cast<std::size_t>(i)].get() : nullptr;
        // The test for a missing socket comes first, so bReconnecting is not indexed with -1.
        bool held = !socket || socket->m_eConnectStatus == CONNECTION_STATUS::eCS_WAIT ||
                    (!bSystem && bReconnecting[static_cast<std::size_t>(i)]);
        if (held || (batchServer != SERVER_TYPE::SERVER_MAX && send.serverType != batchServer)) {
            queue.push_back(std::move(send));
            break;
        }
        batchServer = send.serverType;
        socket->PacketEncrpt(send.packetType, send.eENC, send._buff, SendStream);
    }
    // With nothing framed, batchServer is still SERVER_MAX and its slot would be -1.
    if (SendStream.empty()) return;
    NetworkSocket* socket = m_NetworkSocket[static_cast<std::size_t>(Slot(batchServer))].get();
    if (socket->stream()->WriteAll(SendStream, kSendTimeOutMs) != engine::TlsStream::Io::Ok) {
        engine::Log::Error("#Network {0} write failed: {1}", batchServer, socket->stream()->lastError());
        // A failed write may have sent part of a frame, after which the stream could not be
        // continued; the batch is not queued again.
        DropConnection(batchServer);
    }
}

float NetworkManager::HeartBeatNow() const {
    // A clock set in heartBeatClock replaces the steady clock, and its readings are taken as
    // seconds.
    if (heartBeatClock) return static_cast<float>(heartBeatClock());
    // From the first reading, so that a float keeps milliseconds however long the machine is up.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

void NetworkManager::_HeartBeat() {
    const float fNow = HeartBeatNow();
    for (SERVER_TYPE server : kServers) {
        auto slot = static_cast<std::size_t>(Slot(server));
        NetworkSocket* socket = m_NetworkSocket[slot].get();
        if (!socket || socket->m_eConnectStatus == CONNECTION_STATUS::eCS_WAIT || bReconnecting[slot])
            continue;
        // Zero or less means not scheduled yet, so the first pass only sets the time. Seen first
        // at 3.0, the beat is due after 13.0; if sent at 13.5, the next is due after 23.5.
        if (socket->fHeartBeat <= 0)
            socket->fHeartBeat = fNow + kHeartBeatSeconds;
        else if (fNow > socket->fHeartBeat)
            SendHeartBeat(fNow, *socket);
    }
}

void NetworkManager::SendHeartBeat(float fNow, NetworkSocket& socket) {
    PacketWriter writer = PacketEx(PROTOCOL_SYSTEM::HEART_BEAT);
    // Tells the server the lateness UpdateLatency last worked out for this socket.
    writer.Serialize(static_cast<std::int32_t>(socket.rLatency));
    socket.ServerType == SERVER_TYPE::ASERVER ? writer.SendPacketAx(true) : writer.SendPacketEx(true);
    socket.fHeartBeat = fNow + kHeartBeatSeconds;
}

// Sends a beat at once under the same conditions as _HeartBeat, and moves the next scheduled one
// to a full interval from now.
void NetworkManager::ForceHeartBeat(SERVER_TYPE ServerType) {
    int i = Slot(ServerType);
    if (i < 0) return;
    NetworkSocket* socket = m_NetworkSocket[static_cast<std::size_t>(i)].get();
    if (!socket || socket->m_eConnectStatus == CONNECTION_STATUS::eCS_WAIT ||
        bReconnecting[static_cast<std::size_t>(i)])
        return;
    SendHeartBeat(HeartBeatNow(), *socket);
}

void NetworkManager::UpdateLatency(SERVER_TYPE ServerType, int sendLatency) {
    NetworkSocket* socket = SocketNetwork(ServerType);
    if (!socket || !socket->IsConnected()) return;
    const float fNow = HeartBeatNow();
    socket->sLatency = sendLatency;
    // Lateness is the time since the last call beyond the expected interval, in milliseconds: 20.0
    // to 30.25 gives 250. An early call comes out negative and is stored as 0.
    auto late = static_cast<int>((fNow - socket->fLatencyCheckTime - kHeartBeatSeconds) * 1000.0f);
    socket->rLatency = late > 0 ? late : 0;
    socket->fLatencyCheckTime = fNow;
}

// Zero can also mean that the server is not connected.
int NetworkManager::sendLatency(SERVER_TYPE ServerType) const {
    NetworkSocket* socket = SocketNetwork(ServerType);
    return socket && socket->IsConnected() ? socket->sLatency : 0;
}

int NetworkManager::recvLatency(SERVER_TYPE ServerType) const {
    NetworkSocket* socket = SocketNetwork(ServerType);
    return socket && socket->IsConnected() ? socket->rLatency : 0;
}

void NetworkManager::OnPauseConnectionState(SERVER_TYPE ServerType) {
    NetworkSocket* socket = SocketNetwork(ServerType);
    if (socket && socket->IsConnected() && !socket->IsPauseConnectionState)
        socket->IsPauseConnectionState = true;
}

// Asks the server whether a paused connection still lives. Returns false when there is no open,
// paused connection to ask about. The pause mark stays set until OnResumeConnectionStateSuccess
// clears it.
bool NetworkManager::OnResumeConnectionState(SERVER_TYPE ServerType, float fTime) {
    if (!GetResumeConnectionState(ServerType)) return false;
    // GetResumeConnectionState has just shown that the socket exists, so the pointer needs no
    // test.
    SocketNetwork(ServerType)->fCheckTime = fTime;
    PacketWriter writer = PacketEx(PROTOCOL_SYSTEM::NET_RESUME_CHECK_CONNECTION);
    writer.Serialize(static_cast<std::uint8_t>(ServerType == SERVER_TYPE::ASERVER ? 1 : 0));
    return ServerType == SERVER_TYPE::ASERVER ? writer.SendPacketAx(true) : writer.SendPacketEx(true);
}

bool NetworkManager::GetResumeConnectionState(SERVER_TYPE ServerType) const {
    NetworkSocket* socket = SocketNetwork(ServerType);
    return socket && socket->IsConnected() && socket->IsPauseConnectionState;
}

float NetworkManager::GetResumeConnectionStateTime(SERVER_TYPE ServerType) const {
    NetworkSocket* socket = SocketNetwork(ServerType);
    return socket && socket->IsConnected() ? socket->fCheckTime : 0.0f;
}

void NetworkManager::OnResumeConnectionStateSuccess(SERVER_TYPE ServerType) {
    NetworkSocket* socket = SocketNetwork(ServerType);
    if (!socket || !socket->IsConnected()) return;
    socket->IsPauseConnectionState = false;
    socket->fCheckTime = 0;
}

// Removes the server's entries from all three queues, including received frames and events not yet
// delivered; the other server's entries keep their order.
void NetworkManager::ResetQ(SERVER_TYPE _ServerType) {
    // The predicate marks what to erase. The server is read through a function because the two
    // entry types spell that field differently.
    auto keep = [&](auto& queue, auto serverOf) {
        std::erase_if(queue, [&](const auto& entry) { return serverOf(entry) == _ServerType; });
    };
    keep(NetworkSendQ, [](const NetworkSend& send) { return send.serverType; });
    keep(NetworkSystemQ, [](const NetworkSend& send) { return send.serverType; });
    keep(NetworkActionQ, [](const NetworkAction& action) { return action.ServerType; });
}

// Drops ordinary packets for both servers; system packets stay queued.
void NetworkManager::ResetSendQ() { NetworkSendQ.clear(); }

bool NetworkManager::IsConnected(SERVER_TYPE ServerType) const {
    NetworkSocket* socket = SocketNetwork(ServerType);
    return socket && socket->IsConnected();
}

// Stricter than IsConnected: the server must also have accepted the handshake.
bool NetworkManager::IsAuthenticated(SERVER_TYPE ServerType) const {
    NetworkSocket* socket = SocketNetwork(ServerType);
    return socket && socket->IsConnected() && socket->m_eConnectStatus == CONNECTION_STATUS::eCS_AUTH;
}

// The pointer is borrowed from the slot and dies when that server is disconnected or connected
// anew, so don't keep it across such a call.
NetworkSocket* NetworkManager::SocketNetwork(SERVER_TYPE ServerType) const {
    int i = Slot(ServerType);
    return i >= 0 ? m_NetworkSocket[static_cast<std::size_t>(i)].get() : nullptr;
}

// Without a driver the function is dropped and does not run.
void NetworkManager::SendMessage(std::function<void()> _arg, float fDelay) {
    if (g_Network) g_Network->SendMessage(std::move(_arg), fDelay);
}

// For a connection lost rather than closed on purpose. The slot is empty before the event is
// delivered, so its handler can connect again. Socket pointers and the receive buffer's contents
// are gone when this returns.
void NetworkManager::DropConnection(SERVER_TYPE ServerType) {
    Disconnect(ServerType);
    QueueAction(NETWORK_ACTION::eNET_ONDISCONNECT, ServerType, false);
}

// Events share the queue with received frames, so the game sees both in the order they happened.
void NetworkManager::QueueAction(NETWORK_ACTION eAction, SERVER_TYPE ServerType, bool bResult) {
    NetworkActionQ.push_back(NetworkAction{eAction, 0, {}, bResult, ServerType});
}

void NetworkManager::DriverGone(g_NetManager* driver) {
    // The comparison keeps a departing driver from clearing the pointer to a newer one.
    if (g_Network == driver) g_Network = nullptr;
}

// Sleeps until a connect finishes, a socket has something or the time runs out, and returns true
// when there is work. Actions already waiting turn the sleep into a quick look.
bool NetworkManager::WaitForNetwork(int timeoutMs) {
    // The wake-up first, then each connected slot's socket at its place in `at`.
    std::array<pollfd, 3> waits{};
    waits[0] = {wakeFd, POLLIN, 0};
    // Zero means not watched, since place 0 belongs to the wake-up. With just ASERVER connected,
    // its socket takes place 1 and this holds 0 and 1.
    std::array<std::size_t, 2> at{};
    nfds_t watched = 1;
    bool came = !NetworkActionQ.empty();
    for (std::size_t slot = 0; slot < m_NetworkSocket.size(); ++slot) {
        heard[slot].reset();
        const NetworkSocket* socket = m_NetworkSocket[slot].get();
        if (!socket || !socket->IsConnected()) continue;
        // Bytes the TLS stream has already taken in no longer make the descriptor readable, so
        // poll alone would sleep on them.
        if (socket->stream()->Buffered()) {
            heard[slot] = true;
            came = true;
        }
        at[slot] = watched;
        waits[watched++] = {socket->stream()->fd(), POLLIN, 0};
    }
    const bool woken = ::poll(waits.data(), watched, came ? 0 : timeoutMs) > 0;
    // Any returned event counts, hang-ups and errors included, so that _ReadPacket goes in and
    // finds the closed stream.
    for (std::size_t slot = 0; slot < at.size(); ++slot)
        if (at[slot] > 0) heard[slot] = heard[slot].value_or(false) || waits[at[slot]].revents != 0;
    // A connect's wake-up is taken here, so the next wait blocks again; its result is in the inbox.
    if (waits.front().revents & POLLIN) {
        // A single 8-byte read sets the counter back to zero, however many connects have posted.
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t got = ::read(wakeFd, &count, sizeof count);
    }
    return woken || came;
}
