/*
 * Turns a swing at a pitch into a result and, for a contact, into the angles, force and slice the
 * batted ball leaves with. The computer's batter is armed by SetupBattingAI and polled by
 * CheckBattingAI, which asks the game interface for the swing when the ball is due; OnSwing then
 * resolves a swing against the pitch's path. Guess, release grade, hit type and hit are shared
 * through GameInfo, so the swing's direction and grade must be recorded there before OnSwing reads
 * them. OnSwing has SetupData look up the table rows first, and the calculations fall back to
 * neutral values where a row is null. The remaining methods choose the swing animation and tell
 * the simulation that the ball was hit.
 */
#include "match/flow/Batting.h"

#include "engine/Random.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BaseAngleTBL.h"
#include "match/ball/BattingContactTBL.h"
#include "match/ball/BattingEyeTBL.h"
#include "match/ball/BattingReleaseTBL.h"
#include "match/ball/BattingSpeedTBL.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/flow/GameForceSystem.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/presentation/PitcherBallpowerTBL.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "tables/AIPlayTBL.h"
#include "tables/GameGlobal.h"

namespace Match {

// Disarms the computer's swing and drops the table rows of the last pitch. Until SetupData runs
// again the calculations see null rows and take their fallbacks.
void Batting::Reset() {
    const engine::Vector3 centre = MatchUtility::strikeZoneCenter();
    hitIndicatorPos = {centre.x, centre.y};
    aiSwing = false;
    aiHitPosZ = 0.0f;
    B_Contact = B_Power = P_BallPower = 0.0f;
    B_ContactData = nullptr;
    B_BattingEyeData = nullptr;
    angleData = nullptr;
    B_ReleaseData = nullptr;
    B_SpeedData = nullptr;
}

// The order matters: the release row is found through the angle row's guess type, contact and
// power are scaled by the release row, and the contact and speed rows are looked up from those
// results. Moving a step up would make it use the previous swing's values.
void Batting::SetupData() {
    const GameInfo& info = *gameInfo();
    angleData = BaseAngleTBL::GetData(info.enum_SwingDirection(), info.pitchDirection());
    B_ReleaseData = angleData
                        ? BattingReleaseTBL::GetData(info.enum_BattingResult(), angleData->guesspitch_type)
                        : nullptr;
    B_Contact = CalcBatterContact();
    B_Power = CalcBatterPower();
    P_BallPower = CalcBallPower();
    B_ContactData = BattingContactTBL::GetData(B_Contact);
    // The row is chosen by how far the pitch outweighs the bat, so the key can be negative: ball
    // power 70 against batter power 90 looks up -20.
    B_SpeedData = BattingSpeedTBL::GetData(P_BallPower - B_Power);
    B_BattingEyeData =
        BattingEyeTBL::GetData(batter()->playerAttribute->GetStat(PlayerDetailStat::B_BattingEye));
}

float Batting::CalcBatterContact() const {
    const GameInfo& info = *gameInfo();
    const PlayerAttribute& stats = *batter()->playerAttribute;
    const PitchDirectionType area = info.pitchDirection();
    const bool fastBall = MatchUtility::IsFastBall(pitcher(), info.pitchTID());
    float course = 0.0f;
    // The stat for the pitched area is found by its offset in PlayerDetailStat, so the order of
    // the two enums must stay in step. With no area (Max) course stays 0 and the average below is
    // halved accordingly.
    if (area != PitchDirectionType::Max)
        course = stats.GetStat(static_cast<PlayerDetailStat>(static_cast<int>(area) + 2));
    // The mean of the stat for the kind of pitch and the stat for its area, then scaled by the
    // release in ten-thousandths. For example 80 and 60 give 70, and a release contact of 11000
    // makes it 77.
    float contact =
        (stats.GetStat(fastBall ? PlayerDetailStat::B_FastBall : PlayerDetailStat::B_BreakingBall) + course) /
        2.0f;
    if (B_ReleaseData) contact *= static_cast<float>(B_ReleaseData->contact) / 10000.0f;
    return contact;
}

float Batting::CalcBatterPower() const {
    float power = batter()->playerAttribute->GetStat(PlayerDetailStat::B_Power);
    if (B_ReleaseData) power *= static_cast<float>(B_ReleaseData->power) / 10000.0f;
    return power;
}

// The pitch's own stat is scaled by the pitcher's release, and the scaled value picks a band. A
// random draw from that band, limited as a stat, replaces the value, so two equal pitches can
// differ in power. Without a band the scaled value stands; without a pitcher it starts at 0.
float Batting::CalcBallPower() const {
    const GameInfo& info = *gameInfo();
    const Player* thrower = pitcher();
    float ballPower =
        thrower ? thrower->playerAttribute->GetPitchStat(info.pitchTID(), PitchStatType::BallPower) : 0.0f;
    if (const PitcherReleaseData* row = PitcherReleaseTBL::GetData(info.enum_pitchingResult()))
        ballPower *= static_cast<float>(row->ballpower) / 10000.0f;
    if (const PitcherBallpowerData* band = PitcherBallpowerTBL::GetData(ballPower))
        ballPower = static_cast<float>(GameGlobal::Inst().LimitStat(
            engine::Random::Range(band->ballpower_min, band->ballpower_max + 1)));
    return ballPower;
}

HitType Batting::CheckHitZone() const {
    // A forced miss is tested before a forced hit, so it wins when both are set.
    if (const GameForceSystem* force = gameForce()) {
        if (force->hitForce.isHitMiss) return HitType::None;
        if (force->hitForce.isForceHit) return HitType::Hit;
    }
    const GameInfo& info = *gameInfo();
    if (info.enum_BattingResult() == BattingRelease::Failed) return HitType::None;
    // One roll in ten-thousandths serves whichever branch below is taken.
    const int a = engine::Random::Range(0, 10000);
    const GuessPitchType t = angleData ? angleData->guesspitch_type : GuessPitchType::Max;
    const PitchingPredictionData* prediction = info.predictionData();
    // A pitch predicted outside the zone can only be cut or missed once the guess is graded; the
    // eye row gives the chance of a cut. Without a prediction the pitch is treated as a strike.
    if (prediction && !prediction->isStrike) {
        if (!B_BattingEyeData) return HitType::Hit;
        int cut = 0;
        switch (t) {
            case GuessPitchType::Success:
                cut = B_BattingEyeData->ball_cut_probability_same;
                break;
            case GuessPitchType::Failed_Near:
                cut = B_BattingEyeData->ball_cut_probability_near;
                break;
            case GuessPitchType::Failed_Far:
                cut = B_BattingEyeData->ball_cut_probability_far;
                break;
            default:
                return HitType::Hit;
        }
        return a < cut ? HitType::Cut : HitType::None;
    }
    if (!B_ContactData) return HitType::Hit;
    if (t == GuessPitchType::Success)
        return a < B_ContactData->predict_success_swingmiss ? HitType::None : HitType::Hit;
    if (t != GuessPitchType::Failed_Near && t != GuessPitchType::Failed_Far) return HitType::Hit;
    const bool near = t == GuessPitchType::Failed_Near;
    const int d =
        near ? B_ContactData->predict_failed_near_swingmiss : B_ContactData->predict_failed_far_swingmiss;
    // The cut chance is a share of the misses, not of all swings, as the last line scales it by d.
    const int e = B_BattingEyeData ? (near ? B_BattingEyeData->cut_probability_near
                                           : B_BattingEyeData->cut_probability_far)
                                   : 0;
    // With d = 4000 and e = 2500, a roll from 4000 up is a hit, one below 2500 * 4000 / 10000 =
    // 1000 is a cut, and those from 1000 to 3999 miss.
    if (a >= d) return HitType::Hit;
    return a < e * d / 10000 ? HitType::Cut : HitType::None;
}

// Returns whether a batted ball results. Once the ball is no longer a pitch nothing is recorded; a
// miss still records the swing and its hit type, but no hit info.
bool Batting::OnSwing(float swingTiming, const BallManager& ballMgr) {
    if (ballMgr.ballType() != BallType::PitchBall) return false;
    GameInfo& info = *gameInfo();
    info.isSwing = true;
    SetupData();
    const float reach = info.ballReachTime();
    // The contact point is taken where the ball will be when the bat arrives, as a share of its
    // flight. With a hit timing of 0.1, a swing at 0.3 and a reach time of 0.5 it is 0.8 of the
    // path; a reach time of 0 takes the end of the path.
    const float ratio = reach > 0.0f ? (GameGlobal::Inst().swingHitTiming() + swingTiming) / reach : 1.0f;
    const engine::Vector3 contact = ballMgr.splineBall().FindPosition(ratio);
    const HitType type = CheckHitZone();
    info.hitType = type;
    if (type == HitType::None) return false;
    const HitInfo hit = CalcHitInfo(batter(), contact, type == HitType::Foul || type == HitType::Cut);
    info.SetHitInfo(hit);
    return hit.active;
}

HitInfo Batting::CalcHitInfo(const Player* hitter, engine::Vector3 contactPoint, bool isFoul) const {
    HitInfo hit;
    // A true answer from either override means it has settled the hit, so nothing is calculated or
    // rolled.
    if (GetHitInfoByGameForce(hit, hitter, false) || GetHitInfoByGameCheat(hit, hitter, false)) return hit;
    hit.active = true;
    hit.hitPos = contactPoint;
    hit.LHValue = CalcHitLHAngle();
    hit.LRValue = CalcHitLRAngle(hitter);
    // The foul angle comes before the correction for a ball going backwards, which has to work on
    // the final side angle. The slice further down needs both final angles and the force.
    if (isFoul) hit.LRValue = AdjustHitAngleByFoul(hit.LRValue);
    hit.LRValue = AdjustHitAngle(hit.LHValue, hit.LRValue);
    hit.hitForce = CalcHitForce();
    hit.hitSlice = true;
    const bool left = hitter && hitter->isLeftHand;
    hit.sliceAngle =
        BallPhysicsUtil::CalculateHitBallSliceValue(hit.LHValue, hit.LRValue, hit.hitForce, left);
    hit.slicePoint = BallPhysicsUtil::CalculateHitBallSliceTimeRate(hit.hitForce);
    return hit;
}

// Picks a height range by adding up the chances until they pass the roll, then draws an angle
// inside that range. With chances 2000, 5000 and 3000, a roll of 6500 passes the first sum of 2000
// and stops at 7000, the second range. A roll beyond the total gives 0.
float Batting::CalcHitLHAngle() const {
    if (!angleData || !B_ContactData) return 0.0f;
    const int a = engine::Random::Range(0, 10000);
    int sum = 0;
    for (int i = 0; i < BaseAngleTBL::rangeCount; ++i) {
        sum += angleData->low_high_range_probability[i];
        if (a < sum)
            return engine::Random::Range(B_ContactData->batting_angle[i].min,
                                         B_ContactData->batting_angle[i].max);
    }
    return 0.0f;
}

float Batting::CalcHitLRAngle(const Player* hitter) const {
    float angle = 0.0f;
    if (B_ReleaseData) {
        angle = gameInfo()->isPullBatting() ? B_ReleaseData->base_angle_pull : B_ReleaseData->base_angle_push;
        // Only the release's pull or push angle is mirrored for a left-handed batter; the guess's
        // angles below are added as they stand.
        if (hitter && hitter->isLeftHand) angle = -angle;
    }
    if (angleData) angle += angleData->base_angle + angleData->edit_angle;
    if (B_ContactData)
        angle +=
            engine::Random::Range(-B_ContactData->angle_default_width, B_ContactData->angle_default_width);
    return angle;
}

// Keeps just the side of the calculated angle and draws a new size: -10 becomes something between
// -90 and -50, while 0 counts as the positive side.
float Batting::AdjustHitAngleByFoul(float LRValue) {
    return LRValue < 0.0f ? engine::Random::Range(-90.0f, -50.0f) : engine::Random::Range(50.0f, 90.0f);
}

// A height angle above 90 has gone past the vertical, so the side angle is re-expressed for the
// opposite direction: 120 becomes -60, -100 becomes 80 and 30 becomes -30. Up to 90 it is
// unchanged.
float Batting::AdjustHitAngle(float LHValue, float LRValue) {
    if (LHValue <= 90.0f) return LRValue;
    if (LRValue > 90.0f) return LRValue - 180.0f;
    if (LRValue < -90.0f) return LRValue + 180.0f;
    return -LRValue;
}

float Batting::CalcHitForce() const { return B_SpeedData ? B_SpeedData->GetBattingSpeed() : 100.0f; }

bool Batting::GetHitInfoByGameForce(HitInfo& hit, const Player* hitter, bool isBunt) const {
    const GameForceSystem* force = gameForce();
    if (!force) return false;
    hit = HitInfo();
    if (!force->hitForce.isForceHit) return true;
    hit.active = true;
    hit.hitPos = force->hitForce.hitPosition;
    hit.LHValue = force->hitForce.LHValue;
    hit.LRValue = force->hitForce.LRValue;
    hit.hitForce = force->hitForce.hitForce;
    // A bunt gets no slice from here; other forced hits have it worked out from the forced angles
    // and force, as calculated hits do.
    if (!isBunt) {
        const bool left = hitter && hitter->isLeftHand;
        hit.hitSlice = true;
        hit.sliceAngle =
            BallPhysicsUtil::CalculateHitBallSliceValue(hit.LHValue, hit.LRValue, hit.hitForce, left);
        hit.slicePoint = BallPhysicsUtil::CalculateHitBallSliceTimeRate(hit.hitForce);
    }
    return true;
}

// Guesses an area at random, or takes the real one when the pitcher's release failed, and lets the
// quality of the guess set the percentage chance of swinging.
bool Batting::IsActiveAISwing() {
    GameInfo& info = *gameInfo();
    const PitchDirectionType actual = info.pitchDirection();
    const PitchDirectionType guess = info.enum_pitchingResult() == PitchRelease::Failed
                                         ? actual
                                         : static_cast<PitchDirectionType>(engine::Random::Range(0, 4));
    // The guess is recorded before the decision, so it is kept even if the batter lets the pitch
    // go. The table lookups and the swing animation read it back.
    info.battingInfo.SetSwingDirection(guess);
    if (guess == PitchDirectionType::Max) return false;
    const BaseAngleData* row = BaseAngleTBL::GetData(guess, actual);
    if (!row) return false;
    switch (row->guesspitch_type) {
        case GuessPitchType::Success:
            return MatchUtility::CheckRandomPer100(AIPlayTBL::GetData(AIPlayType::SWING_GUESSPITCH_SUCCESS));
        case GuessPitchType::Failed_Near:
            return MatchUtility::CheckRandomPer100(
                AIPlayTBL::GetData(AIPlayType::SWING_GUESSPITCH_FAILED_NEAR));
        case GuessPitchType::Failed_Far:
            return MatchUtility::CheckRandomPer100(
                AIPlayTBL::GetData(AIPlayType::SWING_GUESSPITCH_FAILED_FAR));
        default:
            return false;
    }
}

// Draws how early or late the computer swings, stores the depth at which it meets the ball and
// records the matching grade and pull flag.
void Batting::CalcHitTiming() {
    struct Band {
        AIPlayType type;
        BattingRelease grade;
        float depth;
        bool pull;
    };
    // Ordered from earliest to latest: a larger depth is reached sooner, because the ball's z
    // falls on its way in. Each row's chance is added to the sum of those before it, so reordering
    // rows changes which rolls they own.
    static constexpr Band bands[] = {
        {AIPlayType::SWING_TIMING_FAILED_FAST, BattingRelease::Failed, 1.2f, true},
        {AIPlayType::SWING_TIMING_NORMAL_FAST, BattingRelease::Normal, 0.9f, true},
        {AIPlayType::SWING_TIMING_NICE_FAST, BattingRelease::Nice, 0.6f, true},
        {AIPlayType::SWING_TIMING_GREAT_FAST, BattingRelease::Great, 0.3f, true},
        {AIPlayType::SWING_TIMING_EXCELLENT, BattingRelease::Excellent, 0.0f, true},
        {AIPlayType::SWING_TIMING_GREAT_LATE, BattingRelease::Great, -0.3f, false},
        {AIPlayType::SWING_TIMING_NICE_LATE, BattingRelease::Nice, -0.5f, false},
        {AIPlayType::SWING_TIMING_NORMAL_LATE, BattingRelease::Normal, -0.7f, false},
    };
    const float r = engine::Random::Range(0.0f, 100.0f);
    BattingRelease grade = BattingRelease::Failed;
    bool pull = false;
    // What the listed chances leave over is a failed, late swing. With first chances of 5 and 10,
    // a roll of 12 passes 5 and stops at 15, a normal early swing; a roll above the total keeps
    // this depth, grade and push.
    aiHitPosZ = -0.9f;
    float sum = 0.0f;
    for (const Band& band : bands) {
        sum += AIPlayTBL::GetData(band.type);
        if (r < sum) {
            grade = band.grade;
            aiHitPosZ = band.depth;
            pull = band.pull;
            break;
        }
    }
    BattingInfo& record = gameInfo()->battingInfo;
    record.SetBattingResult(grade);
    record.SetIsPull(pull);
}

void Batting::SetupBattingAI() {
    aiSwing = IsActiveAISwing();
    if (aiSwing) CalcHitTiming();
}

// Arms the swing for a given depth without a decision or a draw, and leaves the recorded grade and
// pull flag as they are.
void Batting::SetupBattingAI(float posZ) {
    aiSwing = true;
    aiHitPosZ = posZ;
}

void Batting::CheckBattingAI(const BallManager& ballMgr) {
    if (!aiSwing) return;
    const GameInfo& info = *gameInfo();
    const float reach = info.ballReachTime();
    // Looks ahead by the time the bat needs, so the swing starts before the ball reaches the
    // chosen depth.
    const float ahead = ballMgr.pitchTiming() + GameGlobal::Inst().swingHitTiming();
    const engine::Vector3 point = ballMgr.splineBall().FindPosition(reach > 0.0f ? ahead / reach : 1.0f);
    // Waits while the ball is still short of that depth, but a pitch at the end of its flight
    // releases the swing anyway.
    if (point.z > aiHitPosZ && ballMgr.pitchRatio() < 1.0f) return;
    // Disarmed before the call, so later checks, or one made from inside it, cannot swing twice at
    // a pitch.
    aiSwing = false;
    if (gameMgr && gameMgr->gameInterface) gameMgr->gameInterface->OnSwing(true);
}

void Batting::OnSwingMotion() {
    GameInfo& info = *gameInfo();
    // A failed release or a careless centre pitch is swung at through the middle, whatever area
    // was guessed.
    const bool middle = info.enum_pitchingResult() == PitchRelease::Failed ||
                        info.pitchInfo.carelessPitch == CarelessPitchType::CenterPitch;
    batter_swing swing = batter_swing::none;
    strikezoneArea area = strikezoneArea::mid_center;
    ChooseSwing(middle, swing, area);
    const Player* hitter = batter();
    info.SetSwingMotion(swing, area, hitter ? hitter->getSwingAniSpeed() : 1.0f,
                        hitter ? hitter->getHitDelay() : 0.0f);
}

void Batting::OnFreeSwingMotion() {
    batter_swing swing = batter_swing::none;
    strikezoneArea area = strikezoneArea::top_left;
    // Only the area is used here: the swing chosen with it is dropped and the free swing recorded
    // instead. The hit indicator still moves to the aim.
    ChooseSwing(false, swing, area);
    const Player* hitter = batter();
    gameInfo()->SetSwingMotion(batter_swing::free, area, hitter ? hitter->getSwingAniSpeed() : 1.0f,
                               hitter ? hitter->getHitDelay() : 0.0f);
}

// Sets the aim point and lets the simulation turn it into a swing and an area. The middle comes
// first, then the guessed area; a guess without an aim keeps the indicator where it was.
void Batting::ChooseSwing(bool middle, batter_swing& swing, strikezoneArea& area) {
    const PitchDirectionType guess = gameInfo()->enum_SwingDirection();
    engine::Vector2 aim = hitIndicatorPos;
    if (middle) {
        aim = kMiddleAim;
    } else if (const int area = static_cast<int>(guess);
               area >= 0 && area < static_cast<int>(kAreaAims.size())) {
        // Here area is the guess's index and hides the output parameter of the same name, which
        // GetSwingMotion fills after this block.
        aim = kAreaAims[area];
    }
    hitIndicatorPos = aim;
    Zelt::Mechanism::AIFunc::GetSwingMotion(false, {aim.x, aim.y, 0.0f}, swing, area);
}

// The hit is announced first, in every game. The defence setup follows only in a local game or
// when the fielding side is controlled here or by the computer.
void Batting::OnPreDefense() {
    Zelt::Mechanism::EventManager* events = Zelt::Mechanism::Instance::EVENT_MANAGER();
    if (!events) return;
    events->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Hit, -1);
    const Team* defense = gameMgr ? gameMgr->defenseTeam() : nullptr;
    const bool decidedHere = defense && (defense->isControl() || defense->isAI());
    if (gameMgr && (gameMgr->isLocalGame() || decidedHere))
        events->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Hit_Defense_Setup, -1);
}

}  // namespace Match
