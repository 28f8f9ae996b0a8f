#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/Guid.h"

// A read past the end of the payload; a message reader that catches it drops the whole message.
class PacketReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one received payload in the byte form PacketWriter writes. Every read past
// the end throws PacketReadError and leaves the position where it was.
class PacketRead {
  public:
    explicit PacketRead(std::span<const std::uint8_t> pBuff) : memStream(pBuff.begin(), pBuff.end()) {}

    bool ReadBoolean();  // any non-zero byte is true
    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    // Bytes above 0x7F read as "?".
    std::string ReadStringA();
    // nLength bytes of UTF-16LE: the text up to its first NUL, white space removed at both ends.
    std::string ReadFixedString(int nLength);
    std::vector<std::uint8_t> ReadBytes(int count);
    Guid ReadGuid();
    static std::string ExtendedTrim(const std::string& source);

    std::size_t Position() const { return position; }
    std::size_t Remaining() const { return memStream.size() - position; }

  private:
    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint64_t ReadLittleEndian(std::size_t count);
    std::u16string ReadUnits(std::size_t byteCount);

    std::vector<std::uint8_t> memStream;
    std::size_t position = 0;
};
