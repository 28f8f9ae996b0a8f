#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Writes one message body: the fields in the order the message defines, with nothing between
// them, little-endian throughout. Text goes as a uint16 byte count and UTF-16LE; ASCII text as a
// uint16 character count and one byte per character, "?" for anything outside ASCII. A text longer
// than 32 767 code units does not fit its count; callers keep texts shorter.
class PacketWriter {
  public:
    explicit PacketWriter(int _bufSize = 256);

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
    // Raw bytes, as they stand.
    void _Body(std::span<const std::uint8_t> bytes);

    // The body written so far.
    const std::vector<std::uint8_t>& Bytes() const { return _SendStream; }
    std::size_t Size() const { return _SendStream.size(); }

  private:
    template <typename T>
    void WriteLittleEndian(T value);

    std::vector<std::uint8_t> _SendStream;
};
