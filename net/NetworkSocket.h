#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "net/FrameCodec.h"
#include "net/NetworkConstants.h"

namespace engine {
class TlsStream;
}

// One connection of the client to one server: the TLS stream once the connect completed, the
// frame codec with its sequence counters and AES key, the handshake status and the heartbeat and
// resume-check bookkeeping. All times are the loop's real time since start-up, in seconds.
class NetworkSocket {
  public:
    NetworkSocket();
    ~NetworkSocket();

    // A fresh connection for `serverType`: new random AES key, counters and latencies 0, no stream.
    void Init(SERVER_TYPE serverType);
    // The TCP and TLS connect completed: take the stream, counters and latencies 0, eCS_CONNECTED.
    void OnConnect(std::unique_ptr<engine::TlsStream> stream);
    // Closes the stream; counters and latencies 0, eCS_WAIT, the cipher dropped.
    void Disconnect();
    bool IsConnected() const;

    // Appends the frame of one body to `batch`; false when the body is too long for a frame.
    bool PacketEncrpt(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eENC, std::span<const std::uint8_t> body,
                      std::vector<std::uint8_t>& batch);
    FrameCodec::Result PacketDecrpt(std::span<const std::uint8_t> buffer, Frame& frame);

    std::string RefusalReason() const { return codec ? codec->lastError : "the connection is closed"; }
    int SendCount() const { return codec ? codec->SendCount() : 0; }
    int RecvCount() const { return codec ? codec->RecvCount() : 0; }
    // The connection's 16 AES key bytes; empty once closed.
    std::vector<std::uint8_t> CipherKey() const;
    engine::TlsStream* stream() const { return mStream.get(); }

    SERVER_TYPE ServerType = SERVER_TYPE::SERVER_MAX;
    CONNECTION_STATUS m_eConnectStatus = CONNECTION_STATUS::eCS_WAIT;
    float fHeartBeat = 0;  // next heartbeat due; 0: none scheduled yet
    bool IsPauseConnectionState = false;
    float fCheckTime = 0;  // when the resume check was sent
    int sLatency = 0;
    int rLatency = 0;
    float fLatencyCheckTime = 0;

  private:
    void ResetLatency();

    std::unique_ptr<engine::TlsStream> mStream;
    std::unique_ptr<FrameCodec> codec;
};
