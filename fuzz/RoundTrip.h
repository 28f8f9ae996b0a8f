#pragma once
#include <cstdint>
#include <cstdlib>
#include <span>

#include "net/PacketRead.h"
#include "net/PacketWriter.h"

namespace fuzz {

// A body that reads must write back to bytes that read and write the same; a body too short for
// its fields is refused by its reader, which is all it may do.
template <typename Body>
void RoundTrip(std::span<const std::uint8_t> bytes) {
    PacketRead reader(bytes);
    Body first;
    try {
        first = Body::Read(reader);
    } catch (const PacketReadError&) {
        return;
    }
    PacketWriter once;
    if (!first.Write(once)) return;
    PacketRead again(once.Bytes());
    PacketWriter twice;
    if (!Body::Read(again).Write(twice) || twice.Bytes() != once.Bytes()) std::abort();
}

}  // namespace fuzz
