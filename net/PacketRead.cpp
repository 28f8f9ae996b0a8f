/*
 * Decodes a received body front to back from the reader's own copy of the bytes. The fixed-size
 * reads, the texts and the Guid all go through Take, which checks the bounds and moves the
 * position. Callers must therefore ask for the fields in the order they were written, since
 * nothing in the bytes marks a field's type.
 */
#include "net/PacketRead.h"

#include <fmt/format.h>

#include <bit>

#include "net/Utf16.h"

std::span<const std::uint8_t> PacketRead::Take(std::size_t count) {
    // Comparing with what remains, not adding count to the position, keeps a huge count from
    // wrapping around. The position never passes the size, so Remaining cannot underflow.
    if (count > Remaining())
        throw PacketReadError(fmt::format("read of {0} bytes at {1} passes the end of a {2}-byte body", count,
                                          position, memStream.size()));
    // The span points into memStream and is valid as long as this reader lives.
    std::span<const std::uint8_t> bytes(memStream.data() + position, count);
    position += count;
    return bytes;
}

std::uint64_t PacketRead::ReadLittleEndian(std::size_t count) {
    std::uint64_t value = 0;
    std::span<const std::uint8_t> bytes = Take(count);
    // The lowest byte comes first: 34 12 gives 0x1234. Widening before the shift keeps the high
    // bytes of a 64-bit value.
    for (std::size_t i = 0; i < count; ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

bool PacketRead::ReadBoolean() { return ReadByte() != 0; }
std::uint8_t PacketRead::ReadByte() { return Take(1)[0]; }
std::int16_t PacketRead::ReadInt16() { return static_cast<std::int16_t>(ReadUInt16()); }
std::uint16_t PacketRead::ReadUInt16() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }
std::int32_t PacketRead::ReadInt32() { return static_cast<std::int32_t>(ReadUInt32()); }
std::uint32_t PacketRead::ReadUInt32() { return static_cast<std::uint32_t>(ReadLittleEndian(4)); }
std::int64_t PacketRead::ReadInt64() { return static_cast<std::int64_t>(ReadLittleEndian(8)); }
float PacketRead::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }
double PacketRead::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian(8)); }

std::u16string PacketRead::ReadUnits(std::size_t byteCount) {
    std::span<const std::uint8_t> bytes = Take(byteCount);
    std::u16string units;
    // An odd last byte is consumed but yields no unit: 5 bytes give 2 units.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    return units;
}

std::string PacketRead::ReadString() {
    std::size_t start = position;
    std::uint16_t byteCount = ReadUInt16();
    if (byteCount > Remaining()) {
        // Rewinds over the count so that the failed read leaves the position unchanged. With a
        // count of 10 and 4 bytes left, Take asks for 12 of 6 and throws.
        position = start;
        Take(2u + byteCount);
    }
    return Utf16::Decode(ReadUnits(byteCount));
}

std::string PacketRead::ReadStringA() {
    std::size_t start = position;
    std::uint16_t count = ReadUInt16();
    if (count > Remaining()) {
        position = start;
        Take(2u + count);
    }
    std::string text;
    for (std::uint8_t byte : Take(count)) text += byte < 0x80 ? static_cast<char>(byte) : '?';
    return text;
}

// The field takes its full nLength bytes even when the text ends early, so the next read starts
// behind the padding. A negative length reads nothing.
std::string PacketRead::ReadFixedString(int nLength) {
    std::u16string units = ReadUnits(static_cast<std::size_t>(nLength > 0 ? nLength : 0));
    if (std::size_t nul = units.find(u'\0'); nul != std::u16string::npos) units.resize(nul);
    return ExtendedTrim(Utf16::Decode(units));
}

std::vector<std::uint8_t> PacketRead::ReadBytes(int count) {
    std::span<const std::uint8_t> bytes = Take(static_cast<std::size_t>(count > 0 ? count : 0));
    return {bytes.begin(), bytes.end()};
}

std::string PacketRead::ExtendedTrim(const std::string& source) {
    constexpr const char* kSpace = " \t\r\n\v\f";
    std::size_t first = source.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    // For " ab " the first kept index is 1 and the last 2, so the length is 2 - 1 + 1 = 2.
    return source.substr(first, source.find_last_not_of(kSpace) - first + 1);
}

Guid PacketRead::ReadGuid() {
    Guid guid;
    std::span<const std::uint8_t> bytes = Take(guid.bytes.size());
    std::copy(bytes.begin(), bytes.end(), guid.bytes.begin());
    return guid;
}
