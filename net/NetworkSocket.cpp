/*
 * Pairs one server's TLS stream with the codec that frames its packets. Init makes a fresh codec,
 * OnConnect then takes over the stream, and Disconnect drops both, so connecting again needs
 * another Init first.
 */
#include "net/NetworkSocket.h"

#include "engine/net/TlsStream.h"

NetworkSocket::NetworkSocket() = default;
NetworkSocket::~NetworkSocket() { Disconnect(); }

void NetworkSocket::ResetLatency() {
    fHeartBeat = 0;
    sLatency = rLatency = 0;
    fLatencyCheckTime = 0;
}

void NetworkSocket::Init(SERVER_TYPE serverType) {
    mStream.reset();
    ServerType = serverType;
    codec = std::make_unique<FrameCodec>(std::make_unique<com::tamsk::crypt::AESCipher>());
    m_eConnectStatus = CONNECTION_STATUS::eCS_WAIT;
    ResetLatency();
}

void NetworkSocket::OnConnect(std::unique_ptr<engine::TlsStream> stream) {
    mStream = std::move(stream);
    // Without a prior Init the connection still comes up, but no frame can be encoded or decoded.
    if (codec) codec->ResetCounters();
    ResetLatency();
    m_eConnectStatus = CONNECTION_STATUS::eCS_CONNECTED;
}

void NetworkSocket::Disconnect() {
    if (mStream) mStream->Close();
    mStream.reset();
    m_eConnectStatus = CONNECTION_STATUS::eCS_WAIT;
    ResetLatency();
    codec.reset();
}

// Goes by the stream itself, since m_eConnectStatus stays eCS_CONNECTED until Init or Disconnect
// resets it.
bool NetworkSocket::IsConnected() const { return mStream && mStream->isOpen(); }

bool NetworkSocket::PacketEncrpt(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eENC,
                                 std::span<const std::uint8_t> body, std::vector<std::uint8_t>& batch) {
    return codec && codec->Encode(packetType, eENC, body, batch);
}

FrameCodec::Result NetworkSocket::PacketDecrpt(std::span<const std::uint8_t> buffer, Frame& frame) {
    // With no codec even an empty buffer gives Refused, and frame is left untouched.
    return codec ? codec->Decode(buffer, frame) : FrameCodec::Result::Refused;
}

std::vector<std::uint8_t> NetworkSocket::CipherKey() const {
    return codec ? codec->cipher().GetKey() : std::vector<std::uint8_t>{};
}
