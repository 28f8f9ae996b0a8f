#pragma once
#include <concepts>
#include <cstdint>
#include <vector>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

// A message body as bytes, for the ends that send and store bodies rather than stream them: the
// local server's services and the records they keep.
namespace Net {

template <typename Message>
concept WritableMessage = requires(const Message& m, PacketWriter& w) {
    m.Write(w);
};

// What the message's Write puts down.
template <WritableMessage Message>
std::vector<std::uint8_t> Body(const Message& message) {
    PacketWriter w;
    message.Write(w);
    return w.Bytes();
}

// An answer's result byte, then the message.
template <WritableMessage Message>
std::vector<std::uint8_t> Body(std::uint8_t result, const Message& message) {
    PacketWriter w;
    w.Serialize(result);
    message.Write(w);
    return w.Bytes();
}

// What `write` puts down, for a message written in one of several forms.
template <std::invocable<PacketWriter&> Write>
std::vector<std::uint8_t> Body(Write write) {
    PacketWriter w;
    write(w);
    return w.Bytes();
}

// A stored body read back; throws PacketReadError when it is short.
template <typename Message>
Message Decode(const std::vector<std::uint8_t>& bytes) {
    PacketRead r(bytes);
    return Message::Read(r);
}

}  // namespace Net
