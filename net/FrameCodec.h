#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "net/AESCipher.h"
#include "net/NetworkConstants.h"

// One received frame, opened: its type, its size on the wire and the deciphered payload.
struct Frame {
    std::uint16_t type = 0;
    std::uint16_t size = 0;
    PACKET_ENCRYPT_TYPE cipher = PACKET_ENCRYPT_TYPE::pET_NONE;
    std::vector<std::uint8_t> payload;
};

// The frame layout of one direction pair of one connection, the same code on both ends:
//   size (uint16, whole frame), cipher byte, sequence (1..200, then 1 again), checksum (uint16,
//   sum of the payload bytes as sent), type (uint16), payload.
// It owns both sequence counters and the connection's AES cipher. Frames travel inside TLS, so
// the checksum and ciphers guard nothing against an attacker; they are the format peers speak.
class FrameCodec {
  public:
    enum class Result { Incomplete, Refused, Delivered };

    explicit FrameCodec(std::unique_ptr<com::tamsk::crypt::AESCipher> cipher);

    // The longest body a frame of this cipher can carry: 65 527 bytes plain or XOR, 65 519 AES.
    static std::size_t MaxBody(PACKET_ENCRYPT_TYPE eENC);

    // Appends the frame of `body` to `out` and advances the send counter; false, with nothing
    // appended and the counter unchanged, when the body is too long for the size field.
    bool Encode(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eENC, std::span<const std::uint8_t> body,
                std::vector<std::uint8_t>& out);

    // Examines the frame at the start of `buffer`. Incomplete: more bytes are needed, nothing
    // changed. Refused: a size below the header's, a wrong sequence, a frame without payload, a
    // wrong checksum or a payload that does not decipher; the receive counter has advanced and
    // lastError says why (the codec logs nothing, so either end may run it on any thread).
    // Delivered: `frame` holds it.
    Result Decode(std::span<const std::uint8_t> buffer, Frame& frame);

    int SendCount() const { return m_SendCount; }
    int RecvCount() const { return m_RecvCount; }
    void IncSendCount() { m_SendCount = Advance(m_SendCount); }
    void IncRecvCount() { m_RecvCount = Advance(m_RecvCount); }
    void ResetCounters() { m_SendCount = m_RecvCount = 0; }
    com::tamsk::crypt::AESCipher& cipher() { return *m_Cipher; }
    void SetCipher(std::unique_ptr<com::tamsk::crypt::AESCipher> cipher) { m_Cipher = std::move(cipher); }

    std::string lastError;

    static std::uint16_t CheckSum(std::span<const std::uint8_t> payload);

  private:
    static int Advance(int count) { return count < NetworkConstants::MAX_PACKET_SEQUENCE ? count + 1 : 1; }

    int m_SendCount = 0;
    int m_RecvCount = 0;
    std::unique_ptr<com::tamsk::crypt::AESCipher> m_Cipher;
};
