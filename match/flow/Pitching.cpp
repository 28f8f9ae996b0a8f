/*
 * Turns a choice of pitch into the record the throw is played from, then names the result once the
 * ball has passed or been hit. The choice comes from SelectPitch or from a draw among the
 * catcher's proposals in CatcherLead; OnPitchInfo then applies forced or careless changes and
 * computes speed and movement. The release grade travels through the shared match state, so it has
 * to be stored there before OnPitchInfo runs. The wild pitch check reads the finished record and
 * therefore comes after it.
 */
#include "match/flow/Pitching.h"

#include <algorithm>

#include "engine/Random.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/flow/GameForceSystem.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/sim/core/RunnerCountType.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitcherControlTBL.h"
#include "tables/AIPlayTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/DefaultPitcherTBL.h"

namespace Match {

void Pitching::Reset() {
    pitchTID = 0;
    const engine::Vector3 centre = MatchUtility::strikeZoneCenter();
    pitchPos = {centre.x, centre.y};
    pitchRelease = PitchRelease::Max;
}

// The release kept here is not what OnPitchInfo grades the pitch by; that comes from the pitching
// result in the match state.
void Pitching::SelectPitch(int tid, engine::Vector2 pos, PitchRelease release) {
    pitchTID = tid;
    pitchPos = pos;
    pitchRelease = release;
}

PitchRelease Pitching::CalcPitchRelease() { return PitchReleaseOfRoll(engine::Random::Range(0.0f, 100.0f)); }

// The percentages are added up until the sum exceeds the roll. With bands of 10, 20, 30 and 30, a
// roll of 35 passes 10 and 30 and stops at 60, the third grade; a roll of 90 or more fails. A roll
// equal to a sum falls to the next grade.
PitchRelease Pitching::PitchReleaseOfRoll(float r) {
    // The loop index is cast straight to the grade, so this order has to match the order of
    // PitchRelease from its first value.
    const AIPlayType bands[] = {AIPlayType::PITCHING_RELEASE_EXCELLENT, AIPlayType::PITCHING_RELEASE_GREAT,
                                AIPlayType::PITCHING_RELEASE_NICE, AIPlayType::PITCHING_RELEASE_NORMAL};
    float sum = 0.0f;
    for (int i = 0; i < 4; ++i) {
        sum += AIPlayTBL::GetData(bands[i]);
        if (r < sum) return static_cast<PitchRelease>(i);
    }
    return PitchRelease::Failed;
}

// The interface is told first, so that suggestions it adds to the shared list can take part in the
// draw. Without an interface the draw uses the proposals already there.
void Pitching::CatcherLead(const CatcherLeadTerms& terms) {
    if (gameMgr && gameMgr->gameInterface) gameMgr->gameInterface->OnCatcherLead(terms);
    CatcherLead();
}

void Pitching::AddPitchingPrediction(const CatcherLeadSlotData& slot) {
    gameInfo()->pitchingPredictionList().AddPredictData(slot);
}

void Pitching::SetIndicatorStartPos(engine::Vector2 pos) {
    gameInfo()->SetPitchIndicatorStartPos(pos.x, pos.y);
}

void Pitching::CatcherLead() {
    GameInfo& info = *gameInfo();
    // The grade is rolled before the draw because a failed release changes the direction of the
    // drawn proposal.
    info.SetPitchingResult(CalcPitchRelease());
    const PitchingPredictionData* drawn = info.pitchingPredictionList().GetRandomData();
    if (drawn) {
        // A copy is changed, so the proposal in the shared list keeps its own direction.
        PitchingPredictionData entry = *drawn;
        if (info.enum_pitchingResult() == PitchRelease::Failed)
            entry.SetDirection(info.enum_SwingDirection());
        info.SetPitchingData(entry);
        pitchTID = entry.pitchTID;
        pitchPos = MatchUtility::GetRandomPitchPosByDirection(entry.direction, entry.isStrike);
    } else if (Player* thrower = pitcher()) {
        pitchTID = thrower->playerAttribute->GetRandomPitchTID();
        pitchPos = thrower->playerAttribute->GetRandomPitchPos(false);
    }
    // The member is cleared because the grade rolled above lives in the match state. With neither
    // a proposal nor a pitcher, the earlier pitch and point stay selected.
    pitchRelease = PitchRelease::Max;
}

void Pitching::SetupData(int tid, PitchRelease release) {
    P_Control = CalcPitchControl(tid, release);
    P_ControlData = PitcherControlTBL::GetData(P_Control);
}

const PitchInfo& Pitching::OnPitchInfo() {
    GameInfo& info = *gameInfo();
    int tid = pitchTID;
    engine::Vector2 pos = pitchPos;
    CarelessPitchType careless = CarelessPitchType::Max;
    const PitchRelease release = info.enum_pitchingResult();
    // Has to come before CalcCarelessPitch, which reads the control row loaded here.
    SetupData(tid, release);
    // A forced pitch skips the careless draw and the shift of its point, so it goes exactly where
    // it was forced.
    if (!GetPitchingByGameForce(tid, pos, careless)) {
        careless = CalcCarelessPitch(tid, release);
        AdjustPitching(careless, tid, pos);
    }
    // The stored prediction has to agree with where the ball now goes: a pitch over the middle
    // counts as a strike and a wild one as a ball, whatever the proposal said.
    if (info.predictionData()) {
        PitchingPredictionData lured = *info.predictionData();
        if (careless == CarelessPitchType::CenterPitch) lured.isStrike = true;
        if (careless == CarelessPitchType::WildPitch) lured.isStrike = false;
        info.SetPitchingData(lured);
    }
    // Catches a selection that never named a pitch, such as the 0 left by Reset, before speed and
    // movement are looked up by id.
    if (tid < 1 && pitcher()) tid = pitcher()->playerAttribute->GetFirstPitchTID();
    PitchInfo record;
    record.pitchTID = tid;
    record.pitchPos = pos;
    record.indicatorPos = pos;
    record.pitchRelease = release;
    record.carelessPitch = careless;
    record.ballSpeedRatio = engine::Random::Range(0.0f, 1.0f);
    record.ballReachTime = CalcBallReachTime(pitcher(), &info, tid, release);
    record.ballMovement = CalcBallMovement(tid, release);
    info.SetPitchInfo(record);
    return info.pitchInfo;
}

// The release row scales in ten-thousandths: a control of 70 with a row value of 8000 gives 56.
// Without a pitcher the control is 0, and without a row it stays unscaled.
float Pitching::CalcPitchControl(int tid, PitchRelease release) const {
    const Player* thrower = pitcher();
    float control = thrower ? thrower->playerAttribute->GetPitchStat(tid, PitchStatType::Control) : 0.0f;
    if (const PitcherReleaseData* row = PitcherReleaseTBL::GetData(release))
        control *= static_cast<float>(row->control) / 10000.0f;
    return control;
}

CarelessPitchType Pitching::CalcCarelessPitch(int, PitchRelease release) const {
    if (release == PitchRelease::Excellent || !P_ControlData) return CarelessPitchType::Max;
    // One draw serves both chances, laid end to end. With careless_pitch 300 and wild_pitch 200, a
    // draw below 300 goes over the middle, 300 to 499 is wild, and the rest is an ordinary pitch.
    // When a wild pitch is not possible now, its share becomes ordinary too.
    const int a = engine::Random::Range(0, 10000);
    if (release == PitchRelease::Failed || a < P_ControlData->careless_pitch)
        return CarelessPitchType::CenterPitch;
    if (!IsEnabledWildPitch()) return CarelessPitchType::Max;
    return a < P_ControlData->careless_pitch + P_ControlData->wild_pitch ? CarelessPitchType::WildPitch
                                                                         : CarelessPitchType::Max;
}

void Pitching::AdjustPitching(CarelessPitchType careless, int&, engine::Vector2& pos) const {
    switch (careless) {
        case CarelessPitchType::CenterPitch: {
            const engine::Vector3 centre = MatchUtility::strikeZoneCenter();
            pos = {centre.x, centre.y};
            break;
        }
        // Only the height changes, so the pitch keeps the side it was aimed at.
        case CarelessPitchType::WildPitch:
            pos.y = 0.1f;
            break;
        case CarelessPitchType::HitByPitch: {
            const Player* hitter = batter();
            const bool left = hitter && hitter->isLeftHand;
            pos.x = left ? 0.55f : -0.55f;
            break;
        }
        case CarelessPitchType::Max:
            break;
    }
}

// The 3.6 converts km/h to metres per second. Over 18 m at 144 km/h with a ratio of 1 this gives
// 18 * 3.6 / 144 = 0.45 s; a ratio of 0.9 raises the speed to 160 and gives 0.405 s. A chosen
// prediction's velocity takes precedence over the pitcher's own stat.
float Pitching::CalcBallReachTime(const Player* thrower, const GameInfo* info, int tid,
                                  PitchRelease release) {
    const float distance = DefaultCommonTBL::GetData(DefaultCommonData::Pitching_Distance);
    float velocity = 0.0f;
    if (info && info->predictionData())
        velocity = static_cast<float>(info->predictionData()->velocity);
    else if (thrower)
        velocity = thrower->playerAttribute->GetPitchStat(tid, PitchStatType::Velocity);
    if (const PitcherReleaseData* row = PitcherReleaseTBL::GetData(release))
        velocity *= static_cast<float>(row->ballspeed) / 10000.0f;
    const BallData* ball = BallDataTBL::GetBallData(tid);
    // Without a ball row or a speed the pitch still arrives: the path's own speed, at least 1 km/h.
    const float ratio = ball && ball->throwSpeedRatio > 0.0f ? ball->throwSpeedRatio : 1.0f;
    velocity = std::max(velocity, 1.0f);
    return distance * 3.6f / (velocity / ratio);
}

float Pitching::CalcBallMovement(int tid, PitchRelease release) const {
    const Player* thrower = pitcher();
    float movement = MatchUtility::Ratio_Stat(
        thrower ? thrower->playerAttribute->GetPitchStat(tid, PitchStatType::Movement) : 0.0f);
    if (release == PitchRelease::Failed) movement *= 0.5f;
    return movement;
}

bool Pitching::IsEnabledWildPitch() const {
    return gameInfo()->strikeCount < 2 &&
           Zelt::Mechanism::AIFunc::GetRunnerCount(Zelt::Mechanism::RunnerCountType::alive) > 0;
}

// The record is written even when inactive, so that a wild pitch from an earlier throw does not
// linger in the shared state.
void Pitching::OnCheckWildPitch(const BallManager& ballMgr) {
    WildPitchInfo wild;
    wild.active = IsWildPitch();
    if (wild.active) CalcWildPitch(wild, ballMgr);
    gameInfo()->SetWildPitchInfo(wild);
}

// The block is drawn last, so it is rolled only for a wild pitch that the batter let go.
bool Pitching::IsWildPitch() const {
    const GameInfo& info = *gameInfo();
    return !info.isSwing && info.pitchInfo.carelessPitch == CarelessPitchType::WildPitch &&
           !Zelt::Mechanism::AIFunc::CalcWildPitchCatcherBlock();
}

void Pitching::CalcWildPitch(WildPitchInfo& info, const BallManager& ballMgr) {
    using D = DefaultPitcherData;
    info.lh = engine::Random::Range(DefaultPitcherTBL::GetData(D::PitchingPastballHAngle_Min),
                                    DefaultPitcherTBL::GetData(D::PitchingPastballHAngle_Max));
    info.lr = engine::Random::Range(DefaultPitcherTBL::GetData(D::PitchingPastballLAngle),
                                    DefaultPitcherTBL::GetData(D::PitchingPastballRAngle));
    info.power = engine::Random::Range(DefaultPitcherTBL::GetData(D::PitchingPastballPower_Min),
                                       DefaultPitcherTBL::GetData(D::PitchingPastballPower_Max));
    const engine::Vector2 crossing = ballMgr.splineZeroPos();
    info.pos = {crossing.x, crossing.y, 0.0f};
}

// On false the arguments are untouched, and the caller goes on with its own choice.
bool Pitching::GetPitchingByGameForce(int& tid, engine::Vector2& pos, CarelessPitchType& careless) const {
    const GameForceSystem* force = gameForce();
    if (!force || !force->pitchForce.isForcePitch) return false;
    tid = force->pitchForce.pitchTID;
    if (tid <= 0 && pitcher()) tid = pitcher()->playerAttribute->GetFirstPitchTID();
    pos = {force->pitchForce.pitchPosition.x, force->pitchForce.pitchPosition.y};
    careless = CarelessPitchType::Max;
    return true;
}

// The counts are those before this pitch: a take outside the zone at three balls gives Balls, and
// a strike at two strikes gives StrikeOut. A swing is a strike without the zone being looked at.
HitResult Pitching::CalcNonHitResult(engine::Vector3 crossing) const {
    const GameInfo& info = *gameInfo();
    if (!info.isSwing && !GameUtil::IsStrike(crossing))
        return info.ballCount < 3 ? HitResult::Ball : HitResult::Balls;
    return info.strikeCount < 2 ? HitResult::Strike : HitResult::StrikeOut;
}

// The fence tests come before the foul state, so a ball they accept is not called foul. GroundBall
// is the answer for whatever is left, not only for balls on the ground.
HitResult Pitching::CalcHitResult(const GameInfo& info, BallPhysics& ball) {
    int index = -1;
    if (ball.IsOverFence(index)) return index == 0 ? HitResult::Homerun : HitResult::GroundDouble;
    if (ball.IsOutSideFenceAfterFair(index)) return HitResult::GroundDouble;
    if (info.isFoul()) return HitResult::Foul;
    return HitResult::GroundBall;
}

}  // namespace Match
