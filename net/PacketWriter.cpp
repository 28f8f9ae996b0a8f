/*
 * Builds a message body by appending encoded fields to one byte buffer, then hands it to the
 * NetworkManager. _HeaderEx sets the type and cipher mode, which travel beside the body and not in
 * it, so it must run before a send. A text too long for its count marks the writer refused, and
 * Send checks that mark before it queues anything.
 */
#include "net/PacketWriter.h"

#include <bit>

#include "engine/Log.h"
#include "net/NetworkManager.h"
#include "net/Utf16.h"

PacketWriter::PacketWriter(int _bufSize) {
    // This reserves capacity and sets no limit; the buffer grows past it. A negative size counts
    // as 0.
    _SendStream.reserve(_bufSize > 0 ? static_cast<std::size_t>(_bufSize) : 0);
}

PacketWriter::PacketWriter(NetworkManager* _net, int _bufSize) : PacketWriter(_bufSize) { net = _net; }

void PacketWriter::_HeaderEx(std::uint16_t pType, PACKET_ENCRYPT_TYPE _eNC) {
    packetType = pType;
    eNC = _eNC;
}

// Logs the first refusal alone; the mark then stays set, and later fields are still appended to a
// body that Send will not pass on.
void PacketWriter::Refuse(std::string_view what, std::size_t length) {
    if (!refused)
        engine::Log::Error(
            "[NET] packet {0}: a {1} of {2} units does not fit its length count; the packet is refused",
            packetType, what, length);
    refused = true;
}

// Signed callers cast to the unsigned type of the same width first: int16 -2 becomes 0xFFFE and
// goes out as FE FF.
template <typename T>
void PacketWriter::WriteLittleEndian(T value) {
    auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        _SendStream.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PacketWriter::Serialize(bool value) { _SendStream.push_back(value ? 1 : 0); }
void PacketWriter::Serialize(std::uint8_t value) { _SendStream.push_back(value); }
void PacketWriter::Serialize(std::int16_t value) { WriteLittleEndian(static_cast<std::uint16_t>(value)); }
void PacketWriter::Serialize(std::uint16_t value) { WriteLittleEndian(value); }
void PacketWriter::Serialize(std::int32_t value) { WriteLittleEndian(static_cast<std::uint32_t>(value)); }
void PacketWriter::Serialize(std::uint32_t value) { WriteLittleEndian(value); }
void PacketWriter::Serialize(std::int64_t value) { WriteLittleEndian(static_cast<std::uint64_t>(value)); }
void PacketWriter::Serialize(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value)); }
void PacketWriter::Serialize(double value) { WriteLittleEndian(std::bit_cast<std::uint64_t>(value)); }

void PacketWriter::Serialize(std::string_view text) {
    std::u16string units = Utf16::Encode(text);
    // The count is in bytes: 32767 units make 65534 and fit, 32768 make 65536 and do not. The test
    // precedes the count, so a refused text leaves no bytes behind.
    if (units.size() * 2 > 0xFFFF) return Refuse("text", units.size());
    WriteLittleEndian(static_cast<std::uint16_t>(units.size() * 2));
    for (char16_t unit : units) WriteLittleEndian(static_cast<std::uint16_t>(unit));
}

void PacketWriter::SerializeA(std::string_view text) {
    std::u16string units = Utf16::Encode(text);
    if (units.size() > 0xFFFF) return Refuse("ASCII text", units.size());
    WriteLittleEndian(static_cast<std::uint16_t>(units.size()));
    // Works per UTF-16 unit, so a character that needs two units becomes two question marks, in
    // step with the count above.
    for (char16_t unit : units) _SendStream.push_back(unit < 0x80 ? static_cast<std::uint8_t>(unit) : '?');
}

void PacketWriter::_Body(std::span<const std::uint8_t> bytes) {
    _SendStream.insert(_SendStream.end(), bytes.begin(), bytes.end());
}

void PacketWriter::Serialize(const Guid& guid) { _Body(guid.bytes); }

bool PacketWriter::Send(bool bSystem, SERVER_TYPE serverType) {
    if (!net || refused) return false;
    return net->AppendNetworkSendQ(packetType, eNC, _SendStream, bSystem, serverType);
}

bool PacketWriter::SendPacketEx(bool bSystem) { return Send(bSystem, SERVER_TYPE::GSERVER); }
bool PacketWriter::SendPacketAx(bool bSystem) { return Send(bSystem, SERVER_TYPE::ASERVER); }
