/*
 * Sorts ground-plane angles into sides of a fielder, turns those sides into run type numbers and
 * facing points, places a backup run, and sets a point on the floor below it. The direction
 * functions each measure one signed angle and sort it into bands, with handedness deciding which
 * sign is the glove side. GetDirectionalRunType builds on the 45/135 bands, and the rotate target
 * and head look functions branch on the same run numbers. The floor functions share a layer mask
 * kept per thread, and one of them also keeps earlier casts in a MoundCast its caller owns.
 */
#include "match/fielding/fielders/DPlayerFunc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "match/ball/BallPhysics.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/situation/DDefine.h"
#include "tables/E_PLAYER_POSITION.h"

namespace Zelt::Mechanism {

namespace {

DEFENSE_DIRECTION Side(bool foreHand) {
    return foreHand ? DEFENSE_DIRECTION::ForeHand : DEFENSE_DIRECTION::BackHand;
}

}  // namespace

// A limit belongs to the band outside it on both signs: with 45 and 135, an angle of 45 or -45 is
// already a side, and 135 or -135 is already Back.
DEFENSE_DIRECTION DPlayerFunc::FourWay(float a, float front, float side, bool foreHandPositive) {
    if (-front < a && a < front) return DEFENSE_DIRECTION::Front;
    if (-side < a && a <= -front) return Side(!foreHandPositive);
    if (front <= a && a < side) return Side(foreHandPositive);
    return DEFENSE_DIRECTION::Back;
}

// At 60 degrees a right-hander gets ForeHand and a left-hander BackHand. fAngle returns the raw
// angle, not mirrored for the hand; GetDirectionalRunType tests it again.
DEFENSE_DIRECTION DPlayerFunc::CalcDirection(engine::Vector3 forward, bool isLeftHand, engine::Vector3 target,
                                             float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return FourWay(fAngle, 45, 135, !isLeftHand);
}

// isLeftHand goes in without the negation used above, so here 60 degrees is ForeHand for a
// left-hander. target is a direction and is measured as given; from is not subtracted from it.
DEFENSE_DIRECTION DPlayerFunc::CalcDirection(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                             engine::Vector3 target) {
    return FourWay(CalculateUtility::GetAngleXZ(to - from, target), 45, 135, isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_WideForeHand(engine::Vector3 forward, bool isLeftHand,
                                                          engine::Vector3 target) {
    float a = CalculateUtility::GetAngleXZ(forward, target);
    // Mirroring the angle lets one set of uneven bands serve both hands: a left-hander's -35
    // becomes 35, ForeHand, while his 35 becomes -35 and is still Front.
    if (isLeftHand) a = -a;
    if (-45 < a && a < 30) return DEFENSE_DIRECTION::Front;
    if (-135 < a && a <= -45) return DEFENSE_DIRECTION::BackHand;
    if (30 <= a && a < 150) return DEFENSE_DIRECTION::ForeHand;
    return DEFENSE_DIRECTION::Back;
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_WideSide(engine::Vector3 forward, bool isLeftHand,
                                                      engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return FourWay(fAngle, 30, 150, !isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_Narrow_Side(engine::Vector3 forward, bool isLeftHand,
                                                         engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return FourWay(fAngle, 60, 120, !isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection_Tag(engine::Vector3 forward, bool isLeftHand,
                                                 engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    if (std::fabs(fAngle) < DDefine::Tag_Front_Catch_Angle) return DEFENSE_DIRECTION::Front;
    // Comparing the two flags swaps the sides for a left-hander: past the front limit, a positive
    // angle is ForeHand for a right-hander and BackHand for a left-hander.
    return Side((fAngle >= 0) != isLeftHand);
}

// Eight sectors of 45 degrees, centred on the multiples of 45. Limits go to the sector farther
// from the front: 22.5 is already a front diagonal, and 157.5 or -157.5 is Back.
DEFENSE_DIRECTION DPlayerFunc::EightWay(float a, bool foreHandPositive) {
    using D = DEFENSE_DIRECTION;
    const bool pos = foreHandPositive;
    if (-22.5f < a && a < 22.5f) return D::Front;
    if (22.5f <= a && a < 67.5f) return pos ? D::Front_ForeHand : D::Front_BackHand;
    if (67.5f <= a && a < 112.5f) return pos ? D::ForeHand : D::BackHand;
    if (112.5f <= a && a < 157.5f) return pos ? D::Back_ForeHand : D::Back_BackHand;
    if (-67.5f < a && a <= -22.5f) return pos ? D::Front_BackHand : D::Front_ForeHand;
    if (-112.5f < a && a <= -67.5f) return pos ? D::BackHand : D::ForeHand;
    if (-157.5f < a && a <= -112.5f) return pos ? D::Back_BackHand : D::Back_ForeHand;
    return D::Back;
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection2(engine::Vector3 forward, bool isLeftHand,
                                              engine::Vector3 target, float& fAngle) {
    fAngle = CalculateUtility::GetAngleXZ(forward, target);
    return EightWay(fAngle, !isLeftHand);
}

DEFENSE_DIRECTION DPlayerFunc::CalcDirection2(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                              engine::Vector3 target) {
    return EightWay(CalculateUtility::GetAngleXZ(to - from, target), isLeftHand);
}

int DPlayerFunc::GetDirectionalRunType(const DPlayer* player, DEFENSE_RUN_TYPE type, engine::Vector3 target,
                                       engine::Vector3 forward) {
    using D = DEFENSE_DIRECTION;
    if (!player) return static_cast<int>(type);
    const bool left = player->isLeftHand();
    const E_PLAYER_POSITION role = player->DefenseRole();
    // This swap must come before the base is taken: the pitcher then uses the 130 row and skips
    // the 110 degree rule, which is for Fast alone.
    if (type == DEFENSE_RUN_TYPE::Fast && role == E_PLAYER_POSITION::ePP_P)
        type = DEFENSE_RUN_TYPE::PitcherFast;
    if (type != DEFENSE_RUN_TYPE::Fast && type != DEFENSE_RUN_TYPE::PitcherFast &&
        type != DEFENSE_RUN_TYPE::RunToBase)
        return static_cast<int>(type);
    float a = 0;
    // target is a point here, so the foot point is subtracted to get the direction that
    // CalcDirection expects.
    D d = CalcDirection(forward, left, target - player->GetFootStepPos(), a);
    // Front, Back, ForeHand, BackHand offsets from the base type.
    auto row = [](int base, D dir) {
        // The 30 row has no separate number for Back and gives 30 again. The default row serves
        // 200, the one other base that passes the type filter above.
        switch (base) {
            case 30:
                return dir == D::Front ? 33 : dir == D::Back ? 30 : dir == D::ForeHand ? 31 : 32;
            case 130:
                return dir == D::Front ? 133 : dir == D::Back ? 134 : dir == D::ForeHand ? 131 : 132;
            default:
                return dir == D::Front ? 203 : dir == D::Back ? 204 : dir == D::ForeHand ? 201 : 202;
        }
    };
    const int base = static_cast<int>(type);
    if (type != DEFENSE_RUN_TYPE::Fast) return d == D::None ? base : row(base, d);
    // The catcher runs Front at any angle. For others, a right-hander's 90 degrees turns from
    // ForeHand into Front, run 33, while 120 stays ForeHand, run 31.
    if (role == E_PLAYER_POSITION::ePP_C || std::fabs(a) <= 110) d = D::Front;
    // Back is split by sign into the side he turns over: at 150 degrees a right-hander gets 31 and
    // a left-hander 32. Exactly 180 or -180 has no side and gives 32 for both hands.
    if (d == D::Back) {
        if (-180 < a && a <= -45)
            d = left ? D::ForeHand : D::BackHand;
        else if (45 <= a && a < 180)
            d = left ? D::BackHand : D::ForeHand;
        else
            return 32;
    }
    return d == D::None ? base : row(base, d);
}

engine::Vector3 DPlayerFunc::GetRotateTarget_ByRunType(int runType, engine::Vector3 start,
                                                       engine::Vector3 target, bool isLeftHand) {
    float turn = 0;
    switch (runType) {
        case 31:
        case 32:
        case 134:
        case 204:
            // The mirror image of target through start, so he faces directly away from it: start
            // at z 0 and target at z 10 give z -10.
            return start * 2 - target;
        case 131:
        case 201:
            turn = 90;
            break;
        case 132:
        case 202:
            turn = -90;
            break;
        default:
            return target;
    }
    if (isLeftHand) turn = -turn;
    // The vector turned is the one pointing away from target, so a quarter turn leaves him side-on
    // to the run, at the same distance as target.
    return start + CalculateUtility::RotateVectorToAngle(start - target, turn);
}

float DPlayerFunc::GetHeadLookStartTimeByRunType(int runType, float time) {
    bool facesAway = (runType >= 131 && runType <= 134) || runType == 31 || runType == 32;
    return facesAway ? time + 1.2f : time;
}

bool DPlayerFunc::CalcBackupPosition(const DPlayer* player, const BallPhysics* ball, float HitCatchTime,
                                     engine::Vector3& BackupPos, float& StartTime, float& EndTime) {
    // All three outputs are written before any check, so after a false return BackupPos is zero
    // but the times are still set.
    BackupPos = engine::Vector3::zero();
    StartTime = 0.1f;
    EndTime = HitCatchTime - 0.1f;
    if (!player || !ball) return false;
    engine::Vector3 p = ball->GetPosition(player->GetBestBackupTime());
    p.y = 0;
    // The limit is measured from the world origin to the ball's ground point, not from the
    // fielder, and binds infielders only.
    if (player->isInfielder() && p.magnitude() > DDefine::Infielder_Backup_Max_Dist) return false;
    // A catch earlier than about 0.2 s leaves no time to run.
    if (EndTime < 0 || EndTime < StartTime) return false;
    float T = EndTime - StartTime;
    engine::Vector3 foot = player->GetFootStepPos();
    // The run length comes from time alone and is not cut at the ball's point: a catch at 2.1 s
    // gives 1.9 s of running, which at a speed of 5 is 9.5.
    BackupPos = foot + (p - foot).normalized() * (player->Safe_Speed_By_Time(T) * T);
    return true;
}

bool DPlayerFunc::CalcBackupPosition(const DPlayer* player, const BallPhysics* ball, float HitCatchTime,
                                     engine::Vector3& BackupPos) {
    float start = 0, end = 0;
    return CalcBackupPosition(player, ball, HitCatchTime, BackupPos, start, end);
}

namespace {

// Looked up by name on every mound step otherwise; the names change only when the layers are set or
// reloaded.
int FloorMask() {
    static thread_local int mask = 0;
    static thread_local std::optional<std::uint64_t> builtFor;
    // The empty optional differs from every version, so a thread's first call always builds the
    // mask.
    if (builtFor != engine::LayerMask::namesVersion()) {
        mask = engine::LayerMask::GetMask({"Floor", "Floor_Mound"});
        builtFor = engine::LayerMask::namesVersion();
    }
    return mask;
}

// The floor met by a cast down from 20 m over the point, and its height.
bool FloorUnder(engine::Vector3 point, int mask, float& height) {
    height = 0.0f;
    // The cast starts at a fixed height, whatever point.y is, so its result depends on x and z
    // alone; the cached overload relies on this for its key.
    return engine::Physics::HeightBelow({point.x, 20, point.z}, 200, mask, height);
}

engine::Vector3 OnFloor(engine::Vector3 point, bool met, float height, float fYMod) {
    // A floor at or below zero is raised to 0.0001 before fYMod is added: height 0.25 with fYMod
    // 0.02 gives 0.27, height -0.1 gives 0.0201.
    return {point.x, (met ? std::max(0.0001f, height) : point.y) + fYMod, point.z};
}

}  // namespace

engine::Vector3 DPlayerFunc::GetMoundCheckPosition(engine::Vector3 point, float fYMod) {
    float height = 0.0f;
    const bool met = FloorUnder(point, FloorMask(), height);
    return OnFloor(point, met, height, fYMod);
}

// Tries the latest cast first, then the table of earlier ones, and casts only when both fail.
// Coordinates are compared bit for bit, so the slightest move counts as a new point.
engine::Vector3 DPlayerFunc::GetMoundCheckPosition(engine::Vector3 point, float fYMod, MoundCast& last) {
    const int mask = FloorMask();
    const auto xBits = std::bit_cast<std::uint32_t>(point.x);
    const auto zBits = std::bit_cast<std::uint32_t>(point.z);
    const std::uint64_t colliders = engine::Physics::version();
    const std::uint64_t layers = engine::GameObject::layersVersion();
    if (!last.valid || last.xBits != xBits || last.zBits != zBits || last.mask != mask ||
        last.collidersVersion != colliders || last.layersVersion != layers) {
        constexpr std::size_t kSeen = 4096;
        // The table is allocated on the first miss, so a MoundCast that is never asked stays
        // small.
        if (last.seen.empty()) last.seen.resize(kSeen);
        // What was seen before was cast at other colliders, layers or mask (those of the last cast):
        // none of it holds.
        if (last.epoch == 0 || last.mask != mask || last.collidersVersion != colliders ||
            last.layersVersion != layers)
            ++last.epoch;
        // The shift leaves the top 12 bits of the hash, exactly 0 to 4095, so it must change along
        // with kSeen, which has to stay a power of two for the mask.
        MoundCast::Seen& seen = last.seen[((xBits * 0x9E3779B1u ^ zBits * 0x85EBCA77u) >> 20) & (kSeen - 1)];
        // Raising the epoch outdates every slot without clearing the table, and unfilled slots
        // hold epoch 0, which never matches once the first cast has raised it to 1. Points that
        // share a slot replace each other; the bit checks keep one from reading the other's
        // height.
        if (seen.epoch != last.epoch || seen.xBits != xBits || seen.zBits != zBits) {
            float height = 0.0f;
            const bool met = FloorUnder(point, mask, height);
            seen = {xBits, zBits, last.epoch, met, height};
        }
        // The key is stored only now because the epoch test above compares against the previous
        // cast's mask and versions.
        last.valid = true;
        last.xBits = xBits;
        last.zBits = zBits;
        last.mask = mask;
        last.collidersVersion = colliders;
        last.layersVersion = layers;
        last.hit = seen.hit;
        last.hitY = seen.hitY;
    }
    // point.y and fYMod are applied afresh on each call, so they may change while the kept cast
    // still holds.
    return OnFloor(point, last.hit, last.hitY, fYMod);
}

}  // namespace Zelt::Mechanism
