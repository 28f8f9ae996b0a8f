#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <thread>

#include "engine/Quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

bool SameBits(Quaternion a, Quaternion b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z) &&
           std::bit_cast<uint32_t>(a.w) == std::bit_cast<uint32_t>(b.w);
}

// Euler's answer made on a thread of its own, which has made no rotation before.
Quaternion Fresh(Vector3 e) {
    Quaternion q;
    std::thread([&] { q = Quaternion::Euler(e); }).join();
    return q;
}

// A rotation asked for right after another is the one its own angles make, whichever angle
// (or only the sign of a zero) differs from the call before; asked again, it is the same.
TEST(Quaternion, EulerAfterAnotherTurnIsMadeFromItsOwnAngles) {
    const Vector3 before{10.0f, 20.0f, 30.0f};
    const Vector3 after[] = {{11.0f, 20.0f, 30.0f}, {10.0f, 21.0f, 30.0f}, {10.0f, 20.0f, 31.0f},
                             {10.0f, 20.0f, 30.0f}, {-0.0f, 45.0f, 0.0f},  {0.0f, 45.0f, 0.0f}};
    for (const Vector3& e : after) {
        Quaternion::Euler(before);
        const Quaternion expected = Fresh(e);
        EXPECT_TRUE(SameBits(Quaternion::Euler(e), expected)) << e.x << " " << e.y << " " << e.z;
        EXPECT_TRUE(SameBits(Quaternion::Euler(e), expected)) << e.x << " " << e.y << " " << e.z;
    }
    Quaternion::Euler({0.0f, 45.0f, 0.0f});
    EXPECT_TRUE(SameBits(Quaternion::Euler({-0.0f, 45.0f, 0.0f}), Fresh({-0.0f, 45.0f, 0.0f})));
}

}  // namespace
