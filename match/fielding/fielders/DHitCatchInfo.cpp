/*
 * Builds up a catch record in stages. Init blanks it, Setup stores who, where and when, and
 * SetupDetail derives the rest from those values, so it must run after Setup. The motion choice
 * comes near the end of SetupDetail because it reads the finished record.
 */
#include "match/fielding/fielders/DHitCatchInfo.h"

#include "match/ball/BallPhysics.h"
#include "match/fielding/fielders/DHitCatchFunc.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/DDefine.h"
#include "match/situation/InfoContainer.h"
#include "tables/DHitCatchMotionInfoTBL.h"

namespace Zelt::Mechanism {

void DHitCatchInfo::Init() {
    Player = nullptr;
    Type = DEFENSE_HIT_CATCH_TYPE::None;
    Position = engine::Vector3::zero();
    Height = 0;
    // The largest float makes an unfilled record lose a comparison for the earliest catch.
    Time = std::numeric_limits<float>::max();
    IsFly = IsLinedrive = IsFencePlay = IsAfterFence = IsToEndMotion = false;
    IsPlayerFenceHit = IsOneBoundStopCatch = false;
    Dir = DEFENSE_DIRECTION::None;
    CatchAngle = BallSpeed = AverageSpeedOfPlayer = RemainTimeWithBestSpeed = 0;
    MotionInfo = nullptr;
    MoveType = HIT_CATCH_MOVE_TYPE::None;
}

void DHitCatchInfo::Setup(DPlayer* player, bool isFly, engine::Vector3 pos, float time, float height) {
    if (!player) return;
    Player = player;
    // A snapshot of where he stands now; SetupDetail takes it again.
    StartPos = player->GetFootStepPos();
    Position = pos;
    IsFly = isFly;
    Height = height;
    Time = time;
}

void DHitCatchInfo::CalcBallSpeed(engine::Vector3 pos1, engine::Vector3 pos2, float fTime) {
    // Metres per second to km/h: 20 m in 0.5 s is 40 m/s, stored as 144.
    BallSpeed = fTime > 0 ? DPlayerFunc::Distance(pos1, pos2) / fTime * 3600.0f / 1000.0f : 0.0f;
}

void DHitCatchInfo::SetupDetail(const BallPhysics& ball) {
    CheckAfterFence(ball.GetFenceImpactTime(), Time);
    IsToEndMotion = false;
    if (IsFly) {
        const InfoContainer* info = Instance::INFO_CONTAINER();
        // A catch in flight ends the play when no runner is on or two are already out.
        IsToEndMotion = AIFunc::GetRunnerCount(RunnerCountType::normal) <= 0 || (info && info->outCount > 1);
    }
    // Flattened before the side and the run distance are worked out, so the ball's height does not
    // enter Position there.
    Position.y = 0;
    if (!Player) return;
    StartPos = Player->GetFootStepPos();
    Type = IsFly ? DEFENSE_HIT_CATCH_TYPE::Fly_Easy : DEFENSE_HIT_CATCH_TYPE::Ground_Easy;
    // He is taken to face home, the origin, and the side is judged from that facing.
    Dir = DPlayerFunc::CalcDirection_WideSide((engine::Vector3::zero() - StartPos).normalized(),
                                              Player->isLeftHand(), Position - StartPos, CatchAngle);
    if (Time <= 0) {
        AverageSpeedOfPlayer = 0;
    } else {
        float reaction = DDefine::CatchReactionTime + (Player->OnDelay() ? DDefine::Pitcher_Delay : 0.0f);
        float d = engine::Vector3::Distance(StartPos, Position);
        // Reaction time is not running time: with a 0.5 s reaction, 9 m by 2 s is 6 m/s. A catch
        // due before the reaction ends takes the speed for that distance instead.
        AverageSpeedOfPlayer = Time >= reaction ? d / (Time - reaction) : Player->Dynamic_Speed_By_Dist(d);
        RemainTimeWithBestSpeed = Time - Player->Catch_Reach_Time(Position, HIT_CATCH_SPEED_TYPE::SafeSpeed);
    }
    // A motion already in the record is kept along with its move type.
    if (!MotionInfo) {
        MotionInfo = DHitCatchFunc::SelectMotion(*this, MotionType, MoveType);
        if (!MotionInfo) {
            MoveType = HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
            MotionInfo = DHitCatchMotionInfoTBL::GetData(DHitCatchFunc::kFallbackMotion);
        }
    }
    Player->fullStep.IsHitCatchState = true;
}

}  // namespace Zelt::Mechanism
