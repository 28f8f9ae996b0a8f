/*
 * Builds the frames one connection sends and opens those it receives. Encode enciphers the body,
 * sums the enciphered bytes and then fills in the header; Decode goes the other way, checking
 * sequence and checksum before it deciphers. Each direction has its own counter, which both ends
 * have to advance in step, since the sequence is also the XOR key.
 */
#include "net/FrameCodec.h"

#include <fmt/format.h>

using com::tamsk::crypt::AESCipher;

namespace {

// Low byte first, whatever the machine's own order: 0x1234 goes as 34 12.
void PutUInt16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t GetUInt16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

}  // namespace

FrameCodec::FrameCodec(std::unique_ptr<AESCipher> cipher) : m_Cipher(std::move(cipher)) {}

// For AES, 65,527 bytes of room hold 4,095 whole blocks, 65,520 bytes, and padding adds at least
// one byte, which leaves 65,519 for the body.
std::size_t FrameCodec::MaxBody(PACKET_ENCRYPT_TYPE eENC) {
    constexpr std::size_t room = NetworkConstants::MAX_FRAME_SIZE - NetworkConstants::HEADER_SIZE;
    // The largest body whose padded length still fits: one byte short of the last whole block.
    return eENC == PACKET_ENCRYPT_TYPE::pET_AES ? room / 16 * 16 - 1 : room;
}

// Keeps the low 16 bits of the sum: 300 bytes of 255 make 76,500, which becomes 10,964.
std::uint16_t FrameCodec::CheckSum(std::span<const std::uint8_t> payload) {
    std::uint32_t sum = 0;
    for (std::uint8_t b : payload) sum += b;
    return static_cast<std::uint16_t>(sum);
}

bool FrameCodec::Encode(std::uint16_t packetType, PACKET_ENCRYPT_TYPE eENC,
                        std::span<const std::uint8_t> body, std::vector<std::uint8_t>& out) {
    if (body.size() > MaxBody(eENC)) return false;
    // Only computed here; the counter itself moves once the frame is complete.
    int sequence = Advance(m_SendCount);
    // out may already hold earlier frames, so the offsets below count from start.
    std::size_t start = out.size();
    out.resize(start + NetworkConstants::HEADER_SIZE);
    if (eENC == PACKET_ENCRYPT_TYPE::pET_AES) {
        std::vector<std::uint8_t> sealed = m_Cipher->Encrypt(body);
        out.insert(out.end(), sealed.begin(), sealed.end());
    } else {
        out.insert(out.end(), body.begin(), body.end());
        if (eENC == PACKET_ENCRYPT_TYPE::pET_XOR)
            for (std::size_t i = start + NetworkConstants::HEADER_SIZE; i < out.size(); ++i)
                out[i] ^= static_cast<std::uint8_t>(sequence);
    }
    // The span and the header pointer are taken after the inserts, which may have moved the
    // storage of out.
    std::span<const std::uint8_t> payload(out.data() + start + NetworkConstants::HEADER_SIZE,
                                          out.size() - start - NetworkConstants::HEADER_SIZE);
    std::uint8_t* header = out.data() + start;
    PutUInt16(header, static_cast<std::uint16_t>(out.size() - start));
    header[2] = static_cast<std::uint8_t>(eENC);
    header[3] = static_cast<std::uint8_t>(sequence);
    PutUInt16(header + 4, CheckSum(payload));
    PutUInt16(header + 6, packetType);
    m_SendCount = sequence;
    return true;
}

FrameCodec::Result FrameCodec::Decode(std::span<const std::uint8_t> buffer, Frame& frame) {
    if (buffer.size() < 2) return Result::Incomplete;
    std::uint16_t size = GetUInt16(buffer.data());
    // A size below the header's own can never complete; it is refused as soon as it is seen.
    // A header whose sequence is already wrong is refused before its frame completes: bytes that
    // are no frame at all would otherwise hold the connection waiting for a size they only claim.
    bool wrongSequence = buffer.size() >= 4 && buffer[3] != Advance(m_RecvCount);
    // With two or three bytes the sequence has not arrived yet, so the frame simply waits.
    if (size >= NetworkConstants::HEADER_SIZE && buffer.size() < size && !wrongSequence)
        return Result::Incomplete;
    // From here the frame is delivered or refused, and either way it counts. m_RecvCount now holds
    // the sequence expected: 1 after 200.
    IncRecvCount();
    if (size < NetworkConstants::HEADER_SIZE) {
        lastError = fmt::format("Network!! Packet size error!! size:{0}", size);
        return Result::Refused;
    }
    // Only a wrong sequence leads here with an incomplete header, so at least four bytes are
    // present and buffer[3] can be read, but not the fields behind it.
    if (buffer.size() < NetworkConstants::HEADER_SIZE) {
        lastError = fmt::format("Network!! Packet sequence error!! btSequence:{0}, m_RecvCount:{1}",
                                buffer[3], m_RecvCount);
        return Result::Refused;
    }
    auto cipherByte = static_cast<PACKET_ENCRYPT_TYPE>(buffer[2]);
    int sequence = buffer[3];
    std::uint16_t checkSum = GetUInt16(buffer.data() + 4);
    std::uint16_t type = GetUInt16(buffer.data() + 6);
    // Also ends the case of a wrong sequence whose payload has not all arrived, before subspan
    // would reach past the buffer.
    if (sequence != m_RecvCount) {
        lastError = fmt::format("Network!! Packet sequence error!! btSequence:{0}, m_RecvCount:{1}", sequence,
                                m_RecvCount);
        return Result::Refused;
    }
    if (size == NetworkConstants::HEADER_SIZE) {
        lastError = fmt::format("Network!! Packet without payload!! type:{0}", type);
        return Result::Refused;
    }
    std::span<const std::uint8_t> payload =
        buffer.subspan(NetworkConstants::HEADER_SIZE, size - NetworkConstants::HEADER_SIZE);
    if (std::uint16_t sum = CheckSum(payload); sum != checkSum) {
        lastError = fmt::format("Network!! Packet Check sum error!! usCheckSum:{0}, packetCheckSum:{1}", sum,
                                checkSum);
        return Result::Refused;
    }
    // Set before deciphering, so after a cipher refusal frame is already partly changed; it is
    // valid only with Delivered.
    frame.type = type;
    frame.size = size;
    if (cipherByte == PACKET_ENCRYPT_TYPE::pET_XOR) {
        frame.cipher = cipherByte;
        // Equal to the sequence byte at this point, which is the key the sender used.
        frame.payload = AESCipher::DecryptXOR(payload, static_cast<std::uint8_t>(m_RecvCount));
    } else if (cipherByte == PACKET_ENCRYPT_TYPE::pET_AES) {
        frame.cipher = cipherByte;
        try {
            frame.payload = m_Cipher->Decrypt(payload);
        } catch (const com::tamsk::crypt::CipherArgumentError& error) {
            lastError = fmt::format("Network!! Packet cipher error!! type:{0}, {1}", type, error.what());
            return Result::Refused;
        }
    } else {
        // A cipher byte other than these two is taken as plain payload and reported as pET_NONE.
        frame.cipher = PACKET_ENCRYPT_TYPE::pET_NONE;
        frame.payload.assign(payload.begin(), payload.end());
    }
    return Result::Delivered;
}
