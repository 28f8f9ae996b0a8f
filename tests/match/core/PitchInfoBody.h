/*
 * Builds the bytes of one pitch message from plain members with ready defaults, so a test changes
 * just the values it cares about and then calls Write.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "net/PacketWriter.h"

// The pitch the other client decided, as it sends it.
struct PitchInfoBody {
    std::int32_t pitchTID = 0;
    std::uint8_t direction = 2, result = 1, lure = 0;
    float reachTime = 0.45f, x = 0.1f, y = 0.7f;
    std::uint8_t careless = 3, release = 1, velocity = 140;
    float firstDelay = 0.3f;
    bool stealSecond = true;
    // The order and width of these writes are the layout, so moving a member or changing its type
    // shifts the bytes after it.
    std::vector<std::uint8_t> Write() const {
        PacketWriter w;
        w.Serialize(pitchTID);
        for (std::uint8_t b : {direction, result, lure}) w.Serialize(b);
        for (float f : {reachTime, x, y}) w.Serialize(f);
        for (std::uint8_t b : {careless, release, velocity}) w.Serialize(b);
        for (float f : {firstDelay, 0.0f, 0.0f}) w.Serialize(f);
        for (bool b : {stealSecond, false, false}) w.Serialize(b);
        w.Serialize(std::uint8_t{0});
        return w.Bytes();
    }
};
