#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/FrameCodec.h"
#include "net/NetworkConstants.h"
#include "server/ServerConnection.h"

class AccountStore;
class GroupCommit;
class HandshakePool;
class PacketRead;
namespace engine {
class TlsContext;
}

// The local game server: a development and test stand-in for the game's lobby and match servers,
// speaking the client's frames from the client's own code, each listener inside TLS with the
// self-signed certificate of its data folder. It runs on a thread of its own, the TLS handshakes
// of new connections on a few more (HandshakePool).
//
// Messages reach handlers through one dispatch table per listener, by message type; a handler
// reads the body and answers on the connection. Later message groups register their handlers the
// same way (Handle), each change of an account going through AccountStore as one transaction.
// A frame the client's checks would refuse, a frame before the handshake, a short body or a
// handler's error closes that one connection, with a log line; a type with no handler is dropped,
// the first logged, and a connection that sends many is closed. Answers wait in a bounded buffer
// per connection, written as its socket takes them. At the descriptor limit new connections are
// closed at once and the others go on. The store's changes become durable in groups, one sync
// for many connections' changes on a writer thread (GroupCommit), and an answer leaves only once
// the changes of the turn it was made in are durable.
class GameServer {
  public:
    struct Options {
        std::string host = "127.0.0.1";
        std::uint16_t lobbyPort = 0;  // 0: a free port chosen by the system
        std::uint16_t matchPort = 0;
        std::filesystem::path dataDir;
        // Receives every log line, from the server's thread; stderr when empty.
        std::function<void(std::string_view)> log;
        // The trace too: each connection accepted and each one its client ended.
        bool verbose = false;
        // A connection is closed that has not sent its connect handshake, has not logged in, or
        // has sent no heartbeat (the client sends one every 10 s) for so long.
        std::chrono::milliseconds handshakeTimeout{10000};
        std::chrono::milliseconds loginTimeout{60000};
        std::chrono::milliseconds heartBeatTimeout{60000};
    };
    using Handler = std::function<void(ServerConnection& connection, const Frame& frame, PacketRead& body)>;

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Registers the handler of one message type on one listener (before Start).
    void Handle(SERVER_TYPE listener, std::uint16_t type, Handler handler);
    // Registers what runs, on the server's thread, once a connection of the listener has gone
    // (before Start); it is given the connection's id.
    void OnClose(SERVER_TYPE listener, std::function<void(int connectionId)> closed);
    // Registers what runs on the server's thread at the end of each of its turns, at least every
    // 200 ms (before Start); it is given the time.
    void OnTurn(std::function<void(std::chrono::steady_clock::time_point now)> turn);

    // Makes the certificate at first start, opens the account store, binds both listeners and
    // starts the thread. False, with `error` set, when any of it fails.
    bool Start(std::string& error);
    void Stop();

    std::uint16_t lobbyPort() const { return ports[0]; }
    std::uint16_t matchPort() const { return ports[1]; }
    std::filesystem::path certificateFile() const;

    // Runs `task` on the server's thread and waits for it (at once when the server is stopped).
    void Call(std::function<void()> task);
    // Calls `visit` for every authenticated connection of the listener, on the server's thread.
    void ForEachConnection(SERVER_TYPE listener, const std::function<void(ServerConnection&)>& visit);
    // Closes every connection of the listener, as a server that goes down would.
    void CutConnections(SERVER_TYPE listener);
    // Whether resume checks are answered (a server that stopped answering, for tests).
    void SetAnswerResumeChecks(bool answer);
    bool answerResumeChecks() const { return answerResumeChecks_; }

    // For handlers, on the server's thread.
    AccountStore& accounts() { return *store; }
    void Log(std::string_view line) const;
    // A line of the server's course with nothing wrong in it, logged only when verbose.
    void Trace(std::string_view line) const;
    static int NewGameToken();

  private:
    void Loop(const std::stop_token& stop);
    void Accept(int slot);
    // Takes on the connections whose TLS handshake has ended.
    void Adopt();
    void Service(ServerConnection& connection);
    // Closes the connections whose handshake, login or heartbeat is overdue.
    void Expire(std::chrono::steady_clock::time_point now);
    void Dispatch(ServerConnection& connection, Frame& frame);
    void RunCalls();
    // The turn's answers wait for its changes of the store to be durable; a turn that changed
    // nothing, after groups all durable, lets them go at once.
    void EndTurn();
    void Wake();

    Options options;
    std::array<std::map<std::uint16_t, Handler>, 2> handlers;
    std::array<std::vector<std::function<void(int)>>, 2> closeHandlers;
    std::vector<std::function<void(std::chrono::steady_clock::time_point)>> turnHandlers;
    std::array<int, 2> listeners{-1, -1};
    std::array<std::uint16_t, 2> ports{0, 0};
    std::shared_ptr<engine::TlsContext> tls;
    std::unique_ptr<AccountStore> store;
    std::unique_ptr<HandshakePool> handshakes;
    std::unique_ptr<GroupCommit> groupCommit;
    AnswerGate gate;
    std::uint64_t askedGroup = 0;  // the last group asked to become durable
    std::int64_t changesCounted = 0;
    std::vector<std::unique_ptr<ServerConnection>> connections;
    int nextConnectionId = 1;
    bool answerResumeChecks_ = true;

    std::mutex callMutex;
    std::vector<std::packaged_task<void()>> calls;
    // Held to be given up when accept runs out of descriptors.
    int spareFd = -1;
    bool atDescriptorLimit = false;
    int wakeFd = -1;
    std::jthread thread;
};
