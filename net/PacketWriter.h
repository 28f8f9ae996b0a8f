#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/Guid.h"
#include "net/NetworkConstants.h"

class NetworkManager;

// Writes one message body: the fields in the order the message defines, with nothing between
// them, little-endian throughout. Text goes as a uint16 byte count and UTF-16LE; ASCII text as a
// uint16 character count and one byte per character, "?" for anything outside ASCII.
//
// A writer made by NetworkManager::PacketEx is bound to the manager and sends what it wrote with
// SendPacketEx (lobby) or SendPacketAx (match). A text longer than its count can say (32 767 code
// units, 65 535 ASCII characters) is not written: the writer is refused from then on, and its send
// returns false with an error logged, so no cut body ever leaves.
class PacketWriter {
  public:
    explicit PacketWriter(int _bufSize = 256);
    PacketWriter(NetworkManager* _net, int _bufSize);

    // The message type and cipher mode the send uses.
    void _HeaderEx(std::uint16_t pType, PACKET_ENCRYPT_TYPE eNC);
    std::uint16_t _pType() const { return packetType; }
    PACKET_ENCRYPT_TYPE _pEnc() const { return eNC; }

    void Serialize(bool value);
    void Serialize(std::uint8_t value);
    void Serialize(std::int16_t value);
    void Serialize(std::uint16_t value);
    void Serialize(std::int32_t value);
    void Serialize(std::uint32_t value);
    void Serialize(std::int64_t value);
    void Serialize(float value);
    void Serialize(double value);
    void Serialize(std::string_view text);
    // Without this a literal would pick the bool overload.
    void Serialize(const char* text) { Serialize(std::string_view(text)); }
    void SerializeA(std::string_view text);
    void Serialize(const Guid& guid);
    // Raw bytes, as they stand.
    void _Body(std::span<const std::uint8_t> bytes);

    // The body written so far.
    const std::vector<std::uint8_t>& Bytes() const { return _SendStream; }
    std::size_t Size() const { return _SendStream.size(); }
    // A field did not fit its length count; nothing of it was written and no send will go out.
    bool isRefused() const { return refused; }

    // Queues the body for the lobby (Ex) or match (Ax) server, on the system queue when bSystem.
    // False, queuing nothing, without a manager, after a refused field, or when the body is too
    // long for one frame of its cipher.
    bool SendPacketEx(bool bSystem);
    bool SendPacketAx(bool bSystem);

  private:
    template <typename T>
    void WriteLittleEndian(T value);

    bool Send(bool bSystem, SERVER_TYPE serverType);
    void Refuse(std::string_view what, std::size_t length);

    NetworkManager* net = nullptr;
    std::vector<std::uint8_t> _SendStream;
    std::uint16_t packetType = 0;
    PACKET_ENCRYPT_TYPE eNC = PACKET_ENCRYPT_TYPE::pET_NONE;
    bool refused = false;
};
