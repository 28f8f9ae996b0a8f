/*
 * Turns throws, hits and layer names into the plain numbers that a ball path is built from. The
 * slice functions read their breakpoints and ratios from SliceBattedBallTBL through T on every
 * call and interpolate between them, so no table value is kept here. The mask functions go through
 * LayerBit, which holds the only state in the file: a cache per thread that is dropped when the
 * layer names change. Results that are not finite are replaced by a fallback in the functions that
 * divide by table values or take a root.
 */
#include "match/ball/BallPhysicsUtil.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "foundation/EnumNames.h"
#include "match/ball/SliceBattedBallTBL.h"

using engine::Mathf;
using engine::Vector3;

namespace {

float T(SliceBattedBallData member) { return SliceBattedBallTBL::GetData(member); }

// A name that is not found gives 0, so MakeLayer just lacks that layer while its other bits stay.
// The remainder keeps the shift count below 32.
int LookUpLayerBit(GameObjectLayer layer) {
    int index = engine::LayerMask::NameToLayer(EnumToName(layer));
    return index < 0 ? 0 : 1 << (index % 32);
}

// Every collision check of a ball path builds its masks by layer name: the bits stay those of the
// names looked up while the names stay the same.
int LayerBit(GameObjectLayer layer) {
    constexpr int kKnownLayers = static_cast<int>(GameObjectLayer::Floor_Mound) + 1;
    struct Known {
        uint64_t namesVersion = 0;
        std::array<int, kKnownLayers> bits{};
        std::array<bool, kKnownLayers> known{};
    };
    // Each thread fills its own copy, so no lock is needed around the reads and writes below.
    static thread_local Known cache;
    const int i = static_cast<int>(layer);
    // Values outside the arrays are looked up afresh each time; indexing with them would run past
    // bits and known.
    if (i < 0 || i >= kKnownLayers) return LookUpLayerBit(layer);
    const uint64_t version = engine::LayerMask::namesVersion();
    // The version is read before any name is looked up. If the names change in between, the older
    // version stays in the cache and the next call clears it again.
    if (cache.namesVersion != version) cache = {version, {}, {}};
    if (!cache.known[i]) {
        cache.bits[i] = LookUpLayerBit(layer);
        cache.known[i] = true;
    }
    return cache.bits[i];
}

}  // namespace

float BallPhysicsUtil::XZNormalAngle(Vector3 a, Vector3 b) {
    // x comes first in atan2, so the angle counts from +z: from (0, 0, 0) to (1, 0, 1) gives 45,
    // and two equal points give 0.
    return std::atan2(b.x - a.x, b.z - a.z) * cfRad2Angle;
}

float BallPhysicsUtil::GetAngleYZ(Vector3 a, Vector3 b) {
    Vector3 na = a.normalized(), nb = b.normalized();
    float angle = std::acos(na.y * nb.y + na.z * nb.z) * cfRad2Angle;
    // Rounding can push the sum just above 1 for parallel vectors, where acos is NaN; such a pair
    // counts as angle 0. The sign below is that of the cross product: from +z to +y gives +90,
    // from +y to +z gives -90.
    if (std::isnan(angle)) return 0.0f;
    return na.z * nb.y - na.y * nb.z > 0.0f ? angle : -angle;
}

float BallPhysicsUtil::CalcDgreeDiff(engine::Quaternion q1, engine::Quaternion q2) {
    // Yaws of 350 and 10 give 340, not 20, so callers have to allow for the wrap at 360.
    return std::fabs(q1.eulerAngles().y - q2.eulerAngles().y);
}

float BallPhysicsUtil::CalcImpactTime(float fVel, float fDegree, float fStartY, float fTargetY) {
    float vy = fVel * std::sin(fDegree * cfRadian);
    // Solves the height equation for fTargetY; the plus sign below picks the later crossing, on
    // the way down. At 10 straight up with equal heights, d is 100 and t is 20 / 9.81, about 2.04.
    // A target above the peak makes d negative, the root NaN and the answer cfNever.
    float d = vy * vy - 2.0f * cfGravity * (fTargetY - fStartY);
    float t = (vy + std::sqrt(d)) / cfGravity;
    return std::isfinite(t) ? t : cfNever;
}

int BallPhysicsUtil::MakeLayer(GameObjectLayer l1) { return LayerBit(l1); }
int BallPhysicsUtil::MakeLayer(GameObjectLayer l1, GameObjectLayer l2) { return LayerBit(l1) | LayerBit(l2); }
int BallPhysicsUtil::MakeLayer(GameObjectLayer l1, GameObjectLayer l2, GameObjectLayer l3) {
    return LayerBit(l1) | LayerBit(l2) | LayerBit(l3);
}

float BallPhysicsUtil::CalculateHitBallSliceValue(float LH, float LR, float F, bool bLeftBatter) {
    using S = SliceBattedBallData;
    // Two straight pieces meet at the base angle: either one gives the base ratio there, so the
    // factor has no jump. The speed factor below is built the same way.
    float elevation = LH > T(S::BATTING_LH_ANGLE_BASE)
                          ? Mathf::Lerp(T(S::BATTING_LH_ANGLE_BASE_RATIO), T(S::BATTING_LH_ANGLE_MAX_RATIO),
                                        (LH - T(S::BATTING_LH_ANGLE_BASE)) /
                                            (T(S::BATTING_LH_ANGLE_MAX) - T(S::BATTING_LH_ANGLE_BASE)))
                          : Mathf::Lerp(T(S::BATTING_LH_ANGLE_MIN_RATIO), T(S::BATTING_LH_ANGLE_BASE_RATIO),
                                        (LH - T(S::BATTING_LH_ANGLE_MIN)) /
                                            (T(S::BATTING_LH_ANGLE_BASE) - T(S::BATTING_LH_ANGLE_MIN)));
    float speed = F > T(S::BATTING_SPEED_BASE)
                      ? Mathf::Lerp(T(S::BATTING_SPEED_BASE_RATIO), T(S::BATTING_SPEED_MAX_RATIO),
                                    (F - T(S::BATTING_SPEED_BASE)) /
                                        (T(S::BATTING_SPEED_MAX) - T(S::BATTING_SPEED_BASE)))
                      : Mathf::Lerp(T(S::BATTING_SPEED_MIN_RATIO), T(S::BATTING_SPEED_BASE_RATIO),
                                    (F - T(S::BATTING_SPEED_MIN)) /
                                        (T(S::BATTING_SPEED_BASE) - T(S::BATTING_SPEED_MIN)));
    float sign = bLeftBatter ? -1.0f : 1.0f;
    float base = T(S::BATTING_LR_ANGLE_BASE);
    // The table holds one pull and one push angle for both hands; the sign mirrors them for a
    // left-handed batter, and the comparison that selects the side flips with it. At LR equal to
    // base the fraction is 0 on both sides, which gives the base ratio.
    float pull = sign * T(S::BATTING_PULL_ANGLE), push = sign * T(S::BATTING_PUSH_ANGLE);
    bool pulled = bLeftBatter ? LR > base : LR < base;
    float direction = pulled ? Mathf::Lerp(T(S::BATTING_LR_ANGLE_BASE_RATIO), T(S::BATTING_PULL_ANGLE_RATIO),
                                           (LR - base) / (pull - base))
                             : Mathf::Lerp(T(S::BATTING_LR_ANGLE_BASE_RATIO), T(S::BATTING_PUSH_ANGLE_RATIO),
                                           (LR - base) / (push - base));
    float slice = T(S::SLICE_BALL_BASE_ANGLE) * elevation * speed * direction;
    // Tables without their values give 0 / 0 above: no slice rather than a broken heading.
    return std::isfinite(slice) ? slice : 0.0f;
}

float BallPhysicsUtil::CalculateHitBallSliceTimeRate(float F) {
    using S = SliceBattedBallData;
    // The speed bands include their minimum and exclude their maximum, so bands that touch never
    // both match. If they overlap, the later test wins; a speed outside all three keeps 0. The
    // ratio climbs from point 1 to point 2, holds there, then moves on to point 3.
    float result = 0.0f;
    if (T(S::BATTING_ANGLE_POINT1_MIN_SPEED) <= F && F < T(S::BATTING_ANGLE_POINT1_MAX_SPEED))
        result =
            Mathf::Lerp(T(S::BATTING_ANGLE_POINT1_RATIO), T(S::BATTING_ANGLE_POINT2_RATIO),
                        (F - T(S::BATTING_ANGLE_POINT1_MIN_SPEED)) /
                            (T(S::BATTING_ANGLE_POINT1_MAX_SPEED) - T(S::BATTING_ANGLE_POINT1_MIN_SPEED)));
    if (T(S::BATTING_ANGLE_POINT2_MIN_SPEED) <= F && F < T(S::BATTING_ANGLE_POINT2_MAX_SPEED))
        result = T(S::BATTING_ANGLE_POINT2_RATIO);
    if (T(S::BATTING_ANGLE_POINT3_MIN_SPEED) <= F && F < T(S::BATTING_ANGLE_POINT3_MAX_SPEED))
        result =
            Mathf::Lerp(T(S::BATTING_ANGLE_POINT2_RATIO), T(S::BATTING_ANGLE_POINT3_RATIO),
                        (F - T(S::BATTING_ANGLE_POINT3_MIN_SPEED)) /
                            (T(S::BATTING_ANGLE_POINT3_MAX_SPEED) - T(S::BATTING_ANGLE_POINT3_MIN_SPEED)));
    return std::isfinite(result) ? result : 0.0f;
}

engine::Quaternion BallPhysicsUtil::Yaw(float fDegree) {
    // AngleAxis about up, whose normalising is exact: a slice turns every point of a flight.
    const float h = fDegree * Mathf::Deg2Rad * 0.5f;
    // A quaternion holds the sine and cosine of half the angle: 90 degrees gives s and the cosine
    // both about 0.7071. Writing 0.0f * s keeps the sign of s on the zeros, which a plain 0.0f
    // would lose for negative headings.
    const float s = std::sin(h);
    return {0.0f * s, s, 0.0f * s, std::cos(h)};
}
