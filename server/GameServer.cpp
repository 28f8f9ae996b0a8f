/*
 * Serves the lobby and the match listener with one loop thread that owns the connections, so
 * handlers run there one at a time. Accept passes a new socket to the handshake pool, Adopt takes
 * the finished TLS stream back, Service cuts the received bytes into frames and Dispatch calls the
 * handler registered for the frame's type. Other threads reach this state through Call, which
 * queues a task and wakes the loop. The gate shared with the connections holds answers back until
 * the store changes of their turn are durable; EndTurn numbers the turns for it. Handlers are
 * registered before Start, as the loop reads their tables without a lock.
 */
#include "server/GameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>

#include "engine/net/TlsContext.h"
#include "engine/net/TlsStream.h"
#include "net/PacketRead.h"
#include "server/AccountStore.h"
#include "server/GroupCommit.h"
#include "server/HandshakePool.h"
#include "server/ServerCertificate.h"
#include "server/ServerConnection.h"
#include "server/SystemHandlers.h"

namespace {

constexpr const char* kAccountFile = "accounts.sqlite";
constexpr int kMaxUnhandled = 64;
// Service stops after this many frames of one connection in a turn: 130 waiting frames take three
// turns, 64, 64 and 2.
constexpr int kFramesPerTurn = 64;
// Above the longest frame, so what is held always holds a whole one.
constexpr std::size_t kMaxBuffered = 256 * 1024;

// The slot numbering is used throughout: 0 is the lobby (GSERVER), 1 the match listener (ASERVER),
// also as the index into listeners, ports, handlers and closeHandlers.
const char* ListenerName(int slot) { return slot == 0 ? "lobby" : "match"; }

// As long a queue of connections not yet accepted as the system allows: the kernel caps a
// larger backlog at its own maximum (net.core.somaxconn), so a burst of logins is not refused.
constexpr int kBacklog = std::numeric_limits<int>::max();

// A listening socket on host:port (0: any free port); -1 with `error` set.
int Listen(const std::string& host, std::uint16_t port, std::uint16_t& bound, std::string& error) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (int code = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); code != 0) {
        error = "cannot resolve " + host + ": " + ::gai_strerror(code);
        return -1;
    }
    // Only the first address the resolver gives is tried. The socket does not block, so Accept can
    // take connections until none is left without stalling the loop.
    int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int one = 1;
    // Lets a restarted server bind its port while connections of the previous run still linger in
    // TIME_WAIT.
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (fd < 0 || ::bind(fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd, kBacklog) != 0) {
        // The text is made before close, which may overwrite errno.
        error = fmt::format("cannot listen on {0}:{1}: {2}", host, port, std::strerror(errno));
        if (fd >= 0) ::close(fd);
        ::freeaddrinfo(found);
        return -1;
    }
    ::freeaddrinfo(found);
    // With port 0 the system picks the port, so the real one is read back from the socket; it
    // comes in network byte order, in a place that depends on the address family.
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    bound = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                                : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    return fd;
}

}  // namespace

GameServer::GameServer(Options options)
    : options(std::move(options)),
      spareFd(::open("/dev/null", O_RDONLY | O_CLOEXEC)),
      wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    SystemHandlers::Register(*this);
}

GameServer::~GameServer() {
    // Stop ends the loop and drops the pool and the group commit, whose callbacks write to wakeFd,
    // so the descriptor is closed only afterwards.
    Stop();
    if (wakeFd >= 0) ::close(wakeFd);
    if (spareFd >= 0) ::close(spareFd);
}

// One handler for each listener and type: registering the same type again replaces the earlier
// one, while OnClose and OnTurn add to their lists and are called in the order of registration.
void GameServer::Handle(SERVER_TYPE listener, std::uint16_t type, Handler handler) {
    handlers[listener == SERVER_TYPE::ASERVER ? 1 : 0][type] = std::move(handler);
}

void GameServer::OnClose(SERVER_TYPE listener, std::function<void(int connectionId)> closed) {
    closeHandlers[listener == SERVER_TYPE::ASERVER ? 1 : 0].push_back(std::move(closed));
}

void GameServer::OnTurn(std::function<void(std::chrono::steady_clock::time_point now)> turn) {
    turnHandlers.push_back(std::move(turn));
}

void GameServer::Log(std::string_view line) const {
    // A string_view need not end in a null byte, so the fallback to stderr prints it by its
    // length.
    if (options.log)
        options.log(line);
    else
        std::fprintf(stderr, "[server] %.*s\n", static_cast<int>(line.size()), line.data());
}

void GameServer::Trace(std::string_view line) const {
    if (options.verbose) Log(line);
}

// Draws 31 random bits: the mask clears the sign bit, so four bytes of 0xFF give 2147483647 and
// not -1. A draw of 0 is repeated, so the token is always positive.
int GameServer::NewGameToken() {
    int token = 0;
    while (token <= 0) {
        unsigned char bytes[4];
        RAND_bytes(bytes, sizeof bytes);
        token = static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | (bytes[3] & 0x7Fu) << 24);
    }
    return token;
}

std::filesystem::path GameServer::certificateFile() const {
    return options.dataDir / ServerCertificate::CertificateFile;
}

// A second call while the loop runs changes nothing and answers true. The certificate comes before
// the TLS context that loads it and the store before the group commit that works on it; the thread
// starts last, when everything Loop uses exists.
bool GameServer::Start(std::string& error) {
    if (thread.joinable()) return true;
    // The folder holds the server's key and the accounts' secrets: the owner's only.
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    std::filesystem::permissions(options.dataDir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, ec);
    if (ec) Log(fmt::format("cannot make {0} the owner's only: {1}", options.dataDir.string(), ec.message()));
    if (!ServerCertificate::Ensure(options.dataDir, error)) return false;
    tls = engine::TlsContext::Server(certificateFile(), options.dataDir / ServerCertificate::KeyFile, error);
    if (!tls) return false;
    // The game's client resumes no TLS session: a ticket or a cached session for each login would be
    // made, kept and swept for nothing.
    SSL_CTX_set_session_cache_mode(tls->native(), SSL_SESS_CACHE_OFF);
    SSL_CTX_set_num_tickets(tls->native(), 0);
    store = AccountStore::Open(options.dataDir / kAccountFile, error);
    if (!store) return false;
    // A few threads: each handshake is a few hundred microseconds of one core.
    const int handshakeThreads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
    // Half the cores, from 1 to 4 threads: 6 cores give 3, 16 give 4, and an unknown count (0)
    // gives 1. The callback wakes the loop, so a finished handshake need not wait for the poll to
    // time out.
    handshakes =
        std::make_unique<HandshakePool>(tls, handshakeThreads, options.handshakeTimeout, [this] { Wake(); });
    groupCommit = GroupCommit::Start(
        *store, [this] { Wake(); }, [this](std::string_view line) { Log(line); }, error);
    if (!groupCommit) return false;
    // The base for EndTurn's comparison, so rows written while opening the store do not count as
    // changes of the first turn.
    changesCounted = sqlite3_total_changes64(store->database());
    std::array<std::uint16_t, 2> wanted{options.lobbyPort, options.matchPort};
    for (int slot = 0; slot < 2; ++slot) {
        listeners[static_cast<std::size_t>(slot)] =
            Listen(options.host, wanted[static_cast<std::size_t>(slot)],
                   ports[static_cast<std::size_t>(slot)], error);
        if (listeners[static_cast<std::size_t>(slot)] < 0) {
            // Also closes the lobby's listener when only the match port could not be opened.
            Stop();
            return false;
        }
    }
    Trace(fmt::format("listening on {0}: lobby {1}, match {2}; data in {3}", options.host, ports[0], ports[1],
                      options.dataDir.string()));
    thread = std::jthread([this](std::stop_token stop) { Loop(stop); });
    return true;
}

// Callable from any thread. The eventfd adds the writes up, so several wakes before the loop reads
// it cost one turn. The write fails for a full counter, but then the descriptor is readable
// already, so the result is not needed.
void GameServer::Wake() {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t wrote = ::write(wakeFd, &one, sizeof one);
}

// The loop is joined first, so nothing else uses the connections and listeners while they are
// dropped. It can be called again, or after a Start that failed midway: what is gone already is
// skipped.
void GameServer::Stop() {
    if (thread.joinable()) {
        thread.request_stop();
        Wake();
        thread.join();
    }
    handshakes.reset();
    groupCommit.reset();
    connections.clear();
    for (int& fd : listeners) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    // Runs tasks queued after the loop's last turn; without this their callers would wait in Call
    // for good.
    RunCalls();
}

// Runs the task on the loop thread and returns when it is done, so a task may hold references to
// the caller's locals. An exception from a queued task comes out of done.get() in the caller. On
// the loop thread itself, or with no loop running, the task runs at once: queueing it there would
// wait for a turn that cannot come.
void GameServer::Call(std::function<void()> task) {
    if (!thread.joinable() || std::this_thread::get_id() == thread.get_id()) {
        task();
        return;
    }
    std::packaged_task<void()> job(std::move(task));
    std::future<void> done = job.get_future();
    {
        std::lock_guard lock(callMutex);
        calls.push_back(std::move(job));
    }
    Wake();
    done.get();
}

void GameServer::RunCalls() {
    std::vector<std::packaged_task<void()>> due;
    {
        std::lock_guard lock(callMutex);
        // The tasks are taken out under the lock and run without it, so other threads can queue
        // more meanwhile; those run next turn, as their Wake comes after this turn's read of
        // wakeFd.
        due.swap(calls);
    }
    for (auto& job : due) job();
}

// Visits those past the connect handshake and not closing. The visitor may close a connection,
// since Loop removes it only at the end of a turn.
void GameServer::ForEachConnection(SERVER_TYPE listener,
                                   const std::function<void(ServerConnection&)>& visit) {
    Call([&] {
        for (auto& connection : connections)
            if (connection->listener == listener && connection->authenticated &&
                connection->closeReason.empty())
                visit(*connection);
    });
}

void GameServer::CutConnections(SERVER_TYPE listener) {
    Call([&] {
        for (auto& connection : connections)
            if (connection->listener == listener) connection->Close("cut by the server");
    });
}

void GameServer::SetAnswerResumeChecks(bool answer) {
    Call([&] { answerResumeChecks_ = answer; });
}

void GameServer::Loop(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::vector<pollfd> waits{{wakeFd, POLLIN, 0}, {listeners[0], POLLIN, 0}, {listeners[1], POLLIN, 0}};
        for (auto& connection : connections) {
            short events = POLLIN;
            // Asked for only with something to send: an idle socket is nearly always writable and
            // would end every poll at once.
            if (connection->hasUnsent()) events |= POLLOUT;
            // One closing waits only for its last answers' changes to be durable.
            const int fd = connection->closeReason.empty() ? connection->stream().fd() : -1;
            // poll ignores a negative descriptor, so a closing connection keeps its place and
            // waits[i + 3] still belongs to connections[i].
            waits.push_back({fd, events, 0});
        }
        const bool backlog = std::any_of(connections.begin(), connections.end(),
                                         [](const auto& connection) { return connection->backlog; });
        ::poll(waits.data(), waits.size(), backlog ? 0 : 200);
        // The counter is emptied before the durable group, the calls and the handshakes are looked
        // at. The other way round, a wake arriving in between would be swallowed and its work left
        // until the next poll ends.
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t got = ::read(wakeFd, &count, sizeof count);
        // Quiet turns move gate.durable on without the group commit, so its number may be behind
        // the gate's and must not pull it back.
        gate.durable = std::max(gate.durable, groupCommit->durable());
        RunCalls();
        Adopt();
        for (int slot = 0; slot < 2; ++slot)
            if (waits[static_cast<std::size_t>(slot + 1)].revents & POLLIN) Accept(slot);
        // Connections adopted this turn stand beyond the end of waits and are left out here; Adopt
        // has served them already.
        for (std::size_t i = 0; i + 3 < waits.size() && i < connections.size(); ++i)
            if (waits[i + 3].revents || connections[i]->backlog) Service(*connections[i]);
        const ServerConnection::Clock::time_point now = ServerConnection::Clock::now();
        Expire(now);
        for (const auto& turn : turnHandlers) turn(now);
        // Comes after the requests, the calls and the turn handlers, so the store changes of all
        // of them fall into this turn's group.
        EndTurn();
        std::vector<std::pair<int, int>> closed;  // listener slot, connection id
        std::erase_if(connections, [&](const std::unique_ptr<ServerConnection>& connection) {
            if (connection->closeReason.empty()) return false;
            // The last answers (a refusal, a logout) go out where the socket takes them, once
            // what they tell of is stored for good.
            connection->Flush();
            // Kept for later turns until its answers' changes are durable, unless the peer has
            // gone and nobody is left to read them.
            if (connection->waitsForStore() && !connection->closedByPeer) return false;
            const char* listener = ListenerName(connection->listener == SERVER_TYPE::ASERVER);
            // Dispatch has logged the first one already.
            if (connection->unhandled > 1)
                Log(fmt::format("{0} connection {1}: {2} messages without a handler dropped", listener,
                                connection->id, connection->unhandled));
            const std::string line = fmt::format("{0} connection {1} closed: {2}", listener, connection->id,
                                                 connection->closeReason);
            connection->closedByPeer ? Trace(line) : Log(line);
            closed.emplace_back(connection->listener == SERVER_TYPE::ASERVER ? 1 : 0, connection->id);
            return true;
        });
        // The close handlers run once the vector is whole again, so one that goes through the
        // connections neither meets the closed one nor a half-finished erase.
        for (auto [slot, id] : closed)
            for (const auto& handler : closeHandlers[static_cast<std::size_t>(slot)]) handler(id);
    }
}

// Decides when this turn's answers may go out. If the store changed, group gate.open is requested
// and its answers wait. If nothing changed but an earlier group is pending, this turn waits too,
// since its answers may tell of that group's changes. Otherwise the turn counts as durable at
// once. Say open is 7 and durable 6: a change requests 7; a quiet turn 8 is requested as well
// while 7 is pending, but goes straight out once 7 is durable.
void GameServer::EndTurn() {
    const std::int64_t changes = sqlite3_total_changes64(store->database());
    if (changes != changesCounted || askedGroup > gate.durable) {
        groupCommit->Request(gate.open);
        askedGroup = gate.open;
    } else {
        gate.durable = gate.open;
    }
    changesCounted = changes;
    ++gate.open;
    for (auto& connection : connections) connection->Flush();
}

// Both the connect handshake and the login are timed from the opening, so a slow handshake leaves
// less time to log in. The heartbeat limit holds from the handshake on, logged in or not.
void GameServer::Expire(ServerConnection::Clock::time_point now) {
    auto seconds = [](auto span) { return std::chrono::duration<double>(span).count(); };
    for (auto& connection : connections) {
        if (!connection->closeReason.empty()) continue;
        const bool loggedIn = connection->userKey != 0 || !connection->platformUserID.empty();
        if (!connection->authenticated && now - connection->opened > options.handshakeTimeout)
            connection->Close(
                fmt::format("no connect handshake within {0} s", seconds(options.handshakeTimeout)));
        else if (connection->authenticated && !loggedIn && now - connection->opened > options.loginTimeout)
            connection->Close(fmt::format("no login within {0} s", seconds(options.loginTimeout)));
        else if (connection->authenticated && now - connection->lastHeartBeat > options.heartBeatTimeout)
            connection->Close(fmt::format("no heartbeat for {0} s", seconds(options.heartBeatTimeout)));
    }
}

void GameServer::Accept(int slot) {
    for (;;) {
        int fd = ::accept4(listeners[static_cast<std::size_t>(slot)], nullptr, nullptr,
                           SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE) && spareFd >= 0) {
            // Out of descriptors the waiting client stays in the queue and the listener readable,
            // and the loop would spin: the spare descriptor makes room to take it and close it.
            if (!atDescriptorLimit)
                Log(fmt::format("{0}: out of file descriptors; new connections are closed until some end",
                                ListenerName(slot)));
            atDescriptorLimit = true;
            ::close(spareFd);
            fd = ::accept4(listeners[static_cast<std::size_t>(slot)], nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) ::close(fd);
            spareFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd >= 0) continue;
        }
        // Usually the queue is empty. After another failure a client still waiting keeps the
        // listener readable, and the next turn tries again.
        if (fd < 0) return;
        // A normal accept ends the shortage, so the next one is logged again, once.
        atDescriptorLimit = false;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        handshakes->Add(slot, fd);
    }
}

void GameServer::Adopt() {
    for (HandshakePool::Ended& ended : handshakes->Take()) {
        // A failed handshake uses up an id as well, for its log line, but it never becomes a
        // connection and no close handler hears of it.
        const int id = nextConnectionId++;
        if (!ended.stream) {
            Log(fmt::format("{0} connection {1} closed: {2}", ListenerName(ended.listener), id, ended.error));
            continue;
        }
        auto listener = ended.listener == 0 ? SERVER_TYPE::GSERVER : SERVER_TYPE::ASERVER;
        connections.push_back(
            std::make_unique<ServerConnection>(std::move(ended.stream), listener, id, gate));
        // The client's first message may have come with its handshake, already read.
        Service(*connections.back());
    }
}

void GameServer::Service(ServerConnection& connection) {
    if (!connection.closeReason.empty()) return;
    connection.Flush();
    // A client is served a few frames a turn and read again once they are handled, so one that
    // floods requests waits in its own socket and the others are served between its turns.
    engine::TlsStream::Io io = engine::TlsStream::Io::Ok;
    // With this much held, no more is read until frames have been handled; the rest stays in the
    // socket, which slows the sender down.
    if (connection.received.size() < kMaxBuffered)
        io = connection.stream().ReadAvailable(connection.received);
    std::size_t offset = 0;
    int frames = 0;
    connection.backlog = false;
    while (offset < connection.received.size() && connection.closeReason.empty()) {
        if (frames++ == kFramesPerTurn) {
            // Makes the next poll return at once. The bytes are already out of the socket, so poll
            // would not report them.
            connection.backlog = true;
            break;
        }
        Frame frame;
        FrameCodec::Result result = connection.codec.Decode(
            std::span<const std::uint8_t>(connection.received).subspan(offset), frame);
        // The start of a frame stays in received until a later read brings the rest.
        if (result == FrameCodec::Result::Incomplete) break;
        if (result == FrameCodec::Result::Refused)
            return connection.Close("refused frame: " + connection.codec.lastError);
        offset += frame.size;
        Dispatch(connection, frame);
    }
    connection.received.erase(connection.received.begin(),
                              connection.received.begin() + static_cast<std::ptrdiff_t>(offset));
    // Looked at after the frames, so requests that arrived just before the peer closed are still
    // handled.
    if (io != engine::TlsStream::Io::Ok) {
        connection.closedByPeer = io == engine::TlsStream::Io::Closed;
        connection.Close(connection.stream().lastError());
    }
}

void GameServer::Dispatch(ServerConnection& connection, Frame& frame) {
    bool handshake = frame.type == static_cast<std::uint16_t>(PROTOCOL_SYSTEM::NET_CONNECT);
    // The connect handshake must come first and only once: the two flags are equal just when it is
    // repeated (both true) or when another message precedes it (both false).
    if (handshake == connection.authenticated)
        return connection.Close(handshake
                                    ? "a second connect handshake"
                                    : fmt::format("message {0} before the connect handshake", frame.type));
    const auto& table = handlers[connection.listener == SERVER_TYPE::ASERVER ? 1 : 0];
    auto found = table.find(frame.type);
    if (found == table.end()) {
        // The first is logged; the rest are counted, and a client that keeps sending them is closed.
        if (++connection.unhandled == 1)
            Log(fmt::format("{0} connection {1}: no handler for message {2}; dropped",
                            ListenerName(connection.listener == SERVER_TYPE::ASERVER), connection.id,
                            frame.type));
        if (connection.unhandled >= kMaxUnhandled)
            connection.Close(fmt::format("{0} messages without a handler", connection.unhandled));
        return;
    }
    // A body that cannot be read or a handler that throws costs only this connection; an exception
    // leaving the loop thread would end the whole process.
    try {
        PacketRead body(frame.payload);
        found->second(connection, frame, body);
    } catch (const std::exception& error) {
        connection.Close(fmt::format("message {0}: {1}", frame.type, error.what()));
    }
}
