/*
 * Gathers stateless helpers that answer questions about the match from the tables, the simulation
 * and the physics scene. The strike zone, the bases and the pitch spots come from table rows and
 * simulation data, while the floor and fence checks cast lines against one collision layer. The
 * ball collision calls pass straight on to BallUtility. The end of a half-inning takes two steps:
 * the scores give a mood, and the mood with the same scores gives the motion numbers. Missing
 * rows, players or models lead to a fallback value.
 */
#include "match/characters/MatchUtility.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/CastRegion.h"
#include "engine/physics/Physics.h"
#include "foundation/EnumNames.h"
#include "match/ball/Attribute.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BallUtility.h"
#include "match/ball/ZoneDefineTBL.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerObject.h"
#include "match/characters/PlayerParts.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/PitchInfo.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tables/GameGlobal.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerTypes.h"
#include "tables/StadiumTBL.h"

namespace {

constexpr float kDegToRad = 3.1415927f / 180.0f;

// The one mask behind both the floor check and the fence distance, so the two meet the same
// objects.
int VisCollision() { return BallPhysicsUtil::MakeLayer(GameObjectLayer::VisCollision); }

}  // namespace

engine::Vector3 MatchUtility::strikeZoneCenter() { return Match::PitchInfo::ZoneCenter(); }

// The left edge is half the width below 0, so the rectangle is centred on x 0 whatever
// strikeZoneCenter gives: a width of 0.5 runs from -0.25 to 0.25.
engine::Rect MatchUtility::strikeZoneSize() {
    const float width = DefaultCommonTBL::GetData(DefaultCommonData::Szone_Width);
    return {-width / 2.0f, DefaultCommonTBL::GetData(DefaultCommonData::Szone_YPos), width,
            DefaultCommonTBL::GetData(DefaultCommonData::Szone_Height)};
}

// Copies the zone into the simulation's info container; without a container nothing is stored.
void MatchUtility::CalcStrikeZone() {
    if (Zelt::Mechanism::InfoContainer* info = Zelt::Mechanism::Instance::INFO_CONTAINER()) {
        info->SetStrikeZoneCenter(strikeZoneCenter());
        info->SetStrikeZoneSize(strikeZoneSize());
    }
}

engine::Vector2 MatchUtility::GetRandomPitchPosByDirection(PitchDirectionType location, bool isStrike) {
    const engine::Vector3 centre = strikeZoneCenter();
    const float cx = centre.x;
    const float cy = centre.y;
    // No area aimed at (a failed release before the batter has looked anywhere): the middle.
    if (location == PitchDirectionType::Max) return {cx, cy};
    const ZoneDefineData* row = ZoneDefineTBL::GetData(location);
    if (!row) return {cx, cy};
    // The table holds hundredths, so a strike_range_x of 20 reaches 0.2 from the centre.
    const float sx = row->strike_range_x * 0.01f;
    const float sy = row->strike_range_y * 0.01f;
    const float bx = row->ball_range_x * 0.01f;
    const float by = row->ball_range_y * 0.01f;
    // A range may be negative, for an area on the low side of the centre, so the two ends are put
    // in order before the draw.
    auto between = [](float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); };
    if (isStrike) return {between(cx, cx + sx), between(cy, cy + sy)};
    // A ball has to leave the strike area on at least one axis. This half passes it in y and lets
    // x run freely, the return below passes it in x and frees y. With strike reaches of 0.2 and
    // 0.3 and ball reaches of 0.4 and 0.5, the offsets here are x 0 to 0.4 and y 0.3 to 0.5. That
    // holds as long as the ball reach goes further than the strike reach on the same side.
    if (engine::Random::Range(0, 100) > 50) return {between(cx, cx + bx), between(cy + sy, cy + by)};
    return {between(cx + sx, cx + bx), between(cy, cy + by)};
}

engine::Vector3 MatchUtility::GetBasePos(BaseType base) {
    using Zelt::Mechanism::MBaseType;
    // Mapped case by case rather than cast, so the two enums need not share their numbering; a
    // base other than these three gives a default vector.
    switch (base) {
        case BaseType::Base_1:
            return Zelt::Mechanism::Utility::GetBasePos(MBaseType::Base1);
        case BaseType::Base_2:
            return Zelt::Mechanism::Utility::GetBasePos(MBaseType::Base2);
        case BaseType::Base_3:
            return Zelt::Mechanism::Utility::GetBasePos(MBaseType::Base3);
        default:
            return {};
    }
}

// Degrees from the +z axis toward +x, with height ignored: from the origin, (1, 0, 1) lies at 45
// and (-1, 0, 0) at -90. Two equal points give 0.
float MatchUtility::GetBaseAngle(engine::Vector3 src, engine::Vector3 dst) {
    return std::atan2(dst.x - src.x, dst.z - src.z) * 180.0f / 3.1415927f;
}

engine::Vector3 MatchUtility::GetBaseMidPosition(engine::Vector3 src, engine::Vector3 dst, float fAngle,
                                                 float fDist) {
    // dst gives only the direction; the distance is fDist alone. From the origin toward (0, 0, 10)
    // the base angle is 0, so an fAngle of 90 and an fDist of 5 lead to -90 degrees and the point
    // (-5, 0, 0).
    const float a = (GetBaseAngle(src, dst) - fAngle) * kDegToRad;
    return {src.x + std::sin(a) * fDist, 0.0f, src.z + std::cos(a) * fDist};
}

// Works on the ground plane and does not stop at the end point: from the origin toward (0, 0, 10),
// a distance of 15 gives (0, 0, 15).
engine::Vector3 MatchUtility::SetVectorDist(engine::Vector3 from, engine::Vector3 to, float fDist) {
    from.y = 0.0f;
    to.y = 0.0f;
    return from + (to - from).normalized() * fDist;
}

bool MatchUtility::IsFloor_NotCheckFromSky(engine::Vector3 pos) {
    engine::Vector3 ignored;
    return IsFloor_NotCheckFromSky(pos, ignored);
}

bool MatchUtility::IsFloor_NotCheckFromSky(engine::Vector3 pos, engine::Vector3& collisionPos) {
    // Without a start of its own the line begins at this fixed point, at the same 0.2 height its
    // far end is given.
    return IsFloor_NotCheckFromSky({0.0f, 0.2f, 65.0f}, pos, collisionPos);
}

// True means the line from start to pos met nothing on the layer. The height of pos is replaced by
// 0.2, while that of start is used as given.
bool MatchUtility::IsFloor_NotCheckFromSky(engine::Vector3 start, engine::Vector3 pos,
                                           engine::Vector3& collisionPos) {
    engine::RaycastHit hit;
    // Cleared first, so a caller that gets true finds a default vector and not an earlier hit.
    collisionPos = {};
    if (!engine::Physics::Linecast(start, {pos.x, 0.2f, pos.z}, hit, VisCollision())) return true;
    collisionPos = {hit.point.x, 0.0f, hit.point.z};
    return false;
}

bool MatchUtility::BallOutSide(engine::Vector3 pos) { return Zelt::BallUtility::BallOutSide(pos); }

float MatchUtility::DistanceFromFenseToPosition(engine::Vector3 pos) {
    const engine::Vector3 origin{0.0f, 1.0f, 0.0f};
    const engine::Vector3 ground{pos.x, 0.0f, pos.z};
    engine::RaycastHit hit;
    // The ray takes only its direction from pos and runs up to 150, so it can meet the fence
    // behind or in front of that point. The result has no sign: it does not tell which side of the
    // fence pos is on.
    const bool met = engine::Physics::Raycast(origin, ground.normalized(), hit, 150.0f, VisCollision());
    const engine::Vector3 fence = met ? engine::Vector3{hit.point.x, 1.0f, hit.point.z} : origin;
    return (fence - ground).magnitude();
}

bool MatchUtility::IsBallCollideToObject(int ObjectMask, engine::Vector3 startPos, engine::Vector3 endPos,
                                         engine::Vector3& collisionPos, engine::GameObject*& pickObj,
                                         Attribute*& pickAttr, engine::Vector3& v3PickedNormal,
                                         bool CheckSphere) {
    return Zelt::BallUtility::IsBallCollideToObject(ObjectMask, startPos, endPos, collisionPos, pickObj,
                                                    pickAttr, v3PickedNormal, CheckSphere);
}

bool MatchUtility::IsBallCollideToObject(const engine::CastRegion& region, engine::Vector3 startPos,
                                         engine::Vector3 endPos, engine::Vector3& collisionPos,
                                         engine::GameObject*& pickObj, Attribute*& pickAttr,
                                         engine::Vector3& v3PickedNormal) {
    return Zelt::BallUtility::IsBallCollideToObject(region, startPos, endPos, collisionPos, pickObj, pickAttr,
                                                    v3PickedNormal);
}

// The two questions differ in more than the hand: LTBH counts as left for throwing but not for
// batting, and RTLH the other way round.
bool MatchUtility::IsLeftHand(bool bThrow, PlayerHand hand) {
    if (bThrow) return hand == PlayerHand::LTRH || hand == PlayerHand::LTLH || hand == PlayerHand::LTBH;
    return hand == PlayerHand::RTLH || hand == PlayerHand::LTLH;
}

bool MatchUtility::IsLeftPitch(PlayerPitcherHand hand) {
    return hand == PlayerPitcherHand::L_Over || hand == PlayerPitcherHand::L_Side ||
           hand == PlayerPitcherHand::L_Under;
}

bool MatchUtility::IsFastBall(const Match::Player* pitcher, int pitchTID) {
    if (!pitcher || !pitcher->playerAttribute) return false;
    const auto pitches = pitcher->playerAttribute->PitchStat();
    // The pitch must be a valid one of this pitcher's own; a fast ball he does not have gives
    // false without a look at the definition table.
    const bool has = std::any_of(pitches.begin(), pitches.end(), [pitchTID](const PlayerPitchStat& p) {
        return p.isValid() && p.pitchTID == pitchTID;
    });
    const PlayerDefinePitch* definition = has ? PlayerDefinePitchTBL::GetData(pitchTID) : nullptr;
    return definition && definition->isFastBall();
}

bool MatchUtility::IsHomeDugOut1B(int stadiumTID) {
    const StadiumData* row = StadiumTBL::GetData(stadiumTID);
    // A stadium without a row counts as having the home dugout on the first base side, the same as
    // a home value of 0.
    return !(row && row->info.home != 0);
}

// inningScore is taken as the runs the other side made in this half. The order of the tests
// matters, since each one relies on the cases already returned above it.
INNING_END_EMOTION_TYPE MatchUtility::GetInningEndEmotionType(int homeScore, int awayScore, int inningScore,
                                                              bool isHomeTeam, int inning) {
    using T = INNING_END_EMOTION_TYPE;
    const int own = isHomeTeam ? homeScore : awayScore;
    const int other = isHomeTeam ? awayScore : homeScore;
    const int d = own - other;
    const int r = inningScore;
    // From the ninth inning on, a lead outranks the other moods. At 5 to 4 with one run in the
    // half, inning 9 gives ON_FINAL_WIN_LOSE_POINT, while inning 8 falls through to
    // ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD.
    if (d > 0 && inning >= 9) return r > 0 ? T::ON_FINAL_WIN_LOSE_POINT : T::ON_FINAL_WIN_LOSE_POINT_ZERO;
    // other - r is the other side's score before the half, so this branch takes a side that was
    // already behind. With own 2, other 5 and r 3, 2 < 2 fails: the side was level, and the tests
    // below give ON_WIN_LOSE_POINT_BIG.
    if (own < other - r) {
        if (r > 0) return T::ON_LOSE_LOSE_POINT;
        if (d == -1 || d == -2) return T::ON_LOSE_SMALL_LEAD_LOSE_POINT_ZERO;
        if (d <= -3) return T::ON_LOSE_BIG_LEAD_LOSE_POINT_ZERO;
        // Reached only with a negative r: at r 0 the branch needs d below 0, which the two tests
        // above cover.
        return T::None;
    }
    if (r < 1) return T::ON_WIN_LOSE_POINT_ZERO;
    if (r > 2) return T::ON_WIN_LOSE_POINT_BIG;
    // One or two runs are left here, and the side was level or ahead before them. With own 3,
    // other 3 and r 1 it led 3 to 2 and is now caught.
    if (d <= 0) return T::ON_WIN_LOSE_POINT_SMALL_LEAD_CHANGE;
    if (d > 2) return T::ON_WIN_LOSE_POINT_SMALL_BIG_LEAD;
    return T::ON_WIN_LOSE_POINT_SMALL_SMALL_LEAD;
}

// Picks a motion at random from the few that fit. A side not behind gets none for None or the two
// final wins, and both outputs are then 0.
void MatchUtility::GetPSOMotionType(INNING_END_EMOTION_TYPE emotionType, int homeScore, int awayScore,
                                    bool isHomeTeam, int& commonType, int& commonDetailType) {
    const int own = isHomeTeam ? homeScore : awayScore;
    const int other = isHomeTeam ? awayScore : homeScore;
    const int emotion = static_cast<int>(emotionType);
    std::vector<int> candidates;
    // Being behind now comes before the mood, so a lead change that left the side trailing takes
    // this case and not the one for 4 and 5.
    if (own < other)
        candidates = {1};
    else if (emotion >= 1 && emotion <= 3)
        candidates = {1, 2};
    else if (emotion == 4 || emotion == 5)
        candidates = {1};
    commonType = 0;
    commonDetailType = 0;
    if (candidates.empty()) return;
    // The upper end is the size, one past the last index, so the integer draw has to leave it out.
    commonDetailType = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    if (commonDetailType != 0) commonType = 3;
}

float MatchUtility::Ratio(float min, float max, float value, bool unclamped) {
    if (!unclamped) return Zelt::Mechanism::Utility::Ratio(min, max, value);
    // Equal limits would divide by zero, so they give 0. Unclamped, limits of 20 and 120 turn a
    // value of 170 into 1.5.
    return max == min ? 0.0f : (value - min) / (max - min);
}

float MatchUtility::Ratio_Stat(float value) {
    const GameGlobal& global = GameGlobal::Inst();
    return Ratio(global.minStatusLimit(), global.maxStatusLimit(), value);
}

float MatchUtility::LerpByStat(float min, float max, float stat) {
    // min may be the larger end for values that shrink as the stat grows: from 10 to 4, a ratio of
    // 0.5 gives 7.
    return min + (max - min) * Ratio_Stat(stat);
}

bool MatchUtility::CheckRandomPer100(float fValue) {
    return Zelt::Mechanism::Utility::CheckRandomPer100(fValue);
}

E_PLAYER_POSITION MatchUtility::ConvertPositionType(PlayerPosition position) {
    if (position == PlayerPosition::ePP_SubP) return E_PLAYER_POSITION::ePP_P;
    const int value = static_cast<int>(position);
    const bool onTheField =
        value >= static_cast<int>(PlayerPosition::ePP_P) && value <= static_cast<int>(PlayerPosition::ePP_RF);
    // The cast needs both enums to number ePP_P to ePP_RF alike; positions outside that range
    // become ePP_NONE, apart from ePP_SubP, handled above.
    return onTheField ? static_cast<E_PLAYER_POSITION>(value) : E_PLAYER_POSITION::ePP_NONE;
}

// A runner on first base alone does not count.
bool MatchUtility::IsCrisis() {
    return Zelt::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B) ||
           Zelt::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_3B);
}

// Each link from the player to the point may be null, and a missing one ends in the logged error
// and a null result, so callers must check what they get.
engine::Transform* MatchUtility::GetFXTransform(FXPosition pos, const Match::Player* player) {
    const Zelt::Mechanism::ActorObject* model =
        player && player->actor ? player->actor->model.get() : nullptr;
    engine::GameObject* point = nullptr;
    if (model) {
        switch (pos) {
            case FXPosition::DownSide:
                point = model->downsideFX.get();
                break;
            case FXPosition::UpSide:
                point = model->upsideFX.get();
                break;
            case FXPosition::ThrowHand:
                point = model->throwHand.get();
                break;
            case FXPosition::Bat:
                point = model->bat.get();
                break;
            case FXPosition::LeftFoot:
                point = model->leftFoot.get();
                break;
            case FXPosition::RightFoot:
                point = model->rightFoot.get();
                break;
            case FXPosition::ShadowPlane: {
                PlayerParts* parts = player->playerObject ? player->playerObject->playerParts() : nullptr;
                Unit::Character::ETCActiveUnits* etc = parts ? parts->unit_ETCActive() : nullptr;
                // The shadow plane hangs on the player's parts and is already a transform, so it
                // returns here instead of going through point. It still needs the actor's model,
                // as the whole switch does.
                if (engine::Transform* shadow = etc ? etc->shadowPlan.trasform_shadow() : nullptr)
                    return shadow;
                break;
            }
            default:
                break;
        }
    }
    if (point) return point->transform();
    engine::Log::Error("[ERROR] Not Find FXPosition({0})", pos);
    return nullptr;
}
