/*
 * Queues outgoing bytes in one buffer and writes only the front part whose store changes are
 * durable. Send encodes a body and hands the frame to SendRaw, which appends it, marks it with the
 * gate's open group and tries a Flush at once. Bytes of a group not yet durable stay behind until
 * a later Flush finds the gate moved on. The first close reason recorded ends all further
 * queueing.
 */
#include "server/ServerConnection.h"

#include <fmt/format.h>

#include "engine/net/TlsStream.h"

ServerConnection::ServerConnection(std::unique_ptr<engine::TlsStream> stream, SERVER_TYPE listener, int id,
                                   const AnswerGate& gate)
    : listener(listener),
      id(id),
      opened(Clock::now()),
      lastHeartBeat(opened),
      codec(std::make_unique<com::tamsk::crypt::AESCipher>()),
      stream_(std::move(stream)),
      gate(gate) {}

ServerConnection::~ServerConnection() = default;

bool ServerConnection::Send(std::uint16_t type, PACKET_ENCRYPT_TYPE cipher,
                            std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> frame;
    if (!codec.Encode(type, cipher, body, frame)) {
        Close("a body too long for one frame");
        return false;
    }
    return SendRaw(frame);
}

bool ServerConnection::SendRaw(std::span<const std::uint8_t> bytes) {
    if (!closeReason.empty()) return false;
    if (unsent.size() + bytes.size() > kMaxUnsent) {
        Close(
            fmt::format("the client reads too slowly: {0} bytes wait unsent", unsent.size() + bytes.size()));
        return false;
    }
    // Neighbouring messages of one group share a single held entry, so for them only its end
    // moves.
    unsent.insert(unsent.end(), bytes.begin(), bytes.end());
    if (!held.empty() && held.back().group == gate.open)
        held.back().end = unsent.size();
    else
        held.push_back({gate.open, unsent.size()});
    Flush();
    return closeReason.empty();
}

std::size_t ServerConnection::Releasable() {
    while (!held.empty() && held.front().group <= gate.durable) {
        released = held.front().end;
        held.pop_front();
    }
    return released;
}

bool ServerConnection::hasUnsent() { return Releasable() > 0; }

void ServerConnection::Flush() {
    const std::size_t releasable = Releasable();
    if (releasable == 0) return;
    std::size_t written = 0;
    if (stream_->WriteSome(std::span<const std::uint8_t>(unsent).first(releasable), written) !=
        engine::TlsStream::Io::Ok)
        return Close("write failed: " + stream_->lastError());
    // `released` and the held ends are offsets into `unsent`, so all shift with the erased front.
    // With 100 bytes released and a group ending at 150, writing 60 leaves 40 and 90.
    unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(written));
    released -= written;
    for (Held& group : held) group.end -= written;
}

void ServerConnection::Close(std::string reason) {
    if (closeReason.empty()) closeReason = std::move(reason);
}
