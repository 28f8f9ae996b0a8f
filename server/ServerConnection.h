#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/FrameCodec.h"
#include "net/NetworkConstants.h"

namespace engine {
class TlsStream;
}

// Which answers may leave: one queued while the store's changes of group `open` are not yet
// durable tells of them, and waits until `durable` reaches its group. Kept by the server's thread.
struct AnswerGate {
    std::uint64_t open = 1;
    std::uint64_t durable = 0;
};

// One client connection of the local server: the TLS stream, the frame codec with its counters
// and the key the client sent in its handshake, the receive buffer and what the server knows of
// the client. Lives on the server's thread.
class ServerConnection {
  public:
    using Clock = std::chrono::steady_clock;

    ServerConnection(std::unique_ptr<engine::TlsStream> stream, SERVER_TYPE listener, int id,
                     const AnswerGate& gate);
    ~ServerConnection();

    // What waits unsent beyond this closes the connection: a client that does not read its answers
    // holds up no one else.
    static constexpr std::size_t kMaxUnsent = 1 << 20;

    // Frames the body with this connection's counters and queues it for writing; false when the
    // connection is closing (a failed write or too much unsent closes it, by the server's loop).
    bool Send(std::uint16_t type, PACKET_ENCRYPT_TYPE cipher, std::span<const std::uint8_t> body);
    template <typename E>
    bool Send(E type, std::span<const std::uint8_t> body) {
        return Send(static_cast<std::uint16_t>(type), PACKET_ENCRYPT_TYPE::pET_NONE, body);
    }
    // Queues bytes as they stand, frame or not, to leave once the store's changes of this turn
    // are durable.
    bool SendRaw(std::span<const std::uint8_t> bytes);
    // Writes what waits and may leave, as far as the socket takes it now.
    void Flush();
    // Bytes wait that may leave now.
    bool hasUnsent();
    // Bytes wait for the store's changes they tell of to become durable.
    bool waitsForStore() const { return !held.empty(); }
    // Asks the loop to close the connection after the current frame, with the reason logged.
    void Close(std::string reason);

    engine::TlsStream& stream() { return *stream_; }
    const SERVER_TYPE listener;
    const int id;
    bool authenticated = false;  // NET_CONNECT was accepted
    int gameToken = 0;
    int userKey = 0;             // the account bound by a login or reconnect, 0 for none
    std::string platformUserID;  // the platform user id of the lobby login, also of a new account
    const Clock::time_point opened;
    Clock::time_point lastHeartBeat;
    int unhandled = 0;  // messages that had no handler
    FrameCodec codec;
    std::vector<std::uint8_t> received;
    bool backlog = false;       // frames wait in `received` for the next turn
    std::string closeReason;    // non-empty once the connection is to be closed
    bool closedByPeer = false;  // the client ended it, as one that is done does

  private:
    // How far the queued bytes may be written now: the held groups that became durable are let go.
    std::size_t Releasable();

    std::unique_ptr<engine::TlsStream> stream_;
    const AnswerGate& gate;
    std::vector<std::uint8_t> unsent;
    std::size_t released = 0;  // the bytes at the front of `unsent` that may leave
    // Where each held group's bytes end in `unsent`, oldest first; they follow the released ones.
    struct Held {
        std::uint64_t group;
        std::size_t end;
    };
    std::deque<Held> held;
};
