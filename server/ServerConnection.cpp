#include "server/ServerConnection.h"

#include "engine/net/TlsStream.h"

namespace {
constexpr int kSendTimeOutMs = 1000;
}

ServerConnection::ServerConnection(std::unique_ptr<engine::TlsStream> stream, SERVER_TYPE listener, int id)
    : listener(listener),
      id(id),
      lastHeartBeat(Clock::now()),
      codec(std::make_unique<com::tamsk::crypt::AESCipher>()),
      stream_(std::move(stream)) {}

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
    if (stream_->WriteAll(bytes, kSendTimeOutMs) == engine::TlsStream::Io::Ok) return true;
    Close("write failed: " + stream_->lastError());
    return false;
}

void ServerConnection::Close(std::string reason) {
    if (closeReason.empty()) closeReason = std::move(reason);
}
