/*
 * Fills one tag record, either from this client's decision or from a peer's message, and then
 * works out the tag's side and motion from where the tagger faces and where the runner is. Both
 * set-ups clear the flags first and raise SetupDone last, so a rejected set-up leaves it false.
 * The local path leaves side and motion to a separate SetDetail call.
 */
#include "match/fielding/decisions/DTagManager.h"

#include <cmath>

#include "match/fielding/DTagFunc.h"
#include "match/fielding/decisions/DBaseDefenseTimeInfo.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/core/CalculateUtility.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/DDefine.h"
#include "tables/DTagCastMotionInfoTBL.h"

namespace Zelt::Mechanism {

void DTagManager::Reset() {
    SetupDone = PlayDone = false;
    Info.TagOut = false;
}

bool DTagManager::Setup(const DBaseDefenseTimeInfo* DefenseInfo, float CurTime) {
    Reset();
    if (!DefenseInfo || !DefenseInfo->Player) return false;
    Info.Player = DefenseInfo->Player;
    Info.Start_Pos = Info.Player->GetFootStepPos();
    Info.StartTime = CurTime;
    Info.Base = DefenseInfo->Base;
    Info.Time = DefenseInfo->GetReachTime(CurTime);
    RunnerAI* runner = AIFunc::GetBaseAheadRunner(Info.Base, false);
    // The fielder, base and times are already overwritten here, and Reset lowers only the flags,
    // so after a false return the record must not be read as a tag.
    if (!runner || runner->isForce) {
        Reset();
        return false;
    }
    Info.TargetRunner = runner;
    Info.End_Pos = Utility::GetBasePos(Info.Base);
    SetupDone = true;
    return true;
}

void DTagManager::Setup_By_Network(DPlayer* player, MBaseType targetBase, E_PLAYER_POSITION tagTargetPlayer,
                                   float StartTime, float endTime, int motionParameter) {
    Reset();
    RunnerAI* runner = Instance::GetRunner(tagTargetPlayer);
    if (!player || !runner) return;
    Info.Player = player;
    Info.Start_Pos = player->GetFootStepPos();
    Info.StartTime = StartTime;
    Info.Time = endTime;
    Info.Base = targetBase;
    Info.TargetRunner = runner;
    Info.End_Pos = Utility::GetBasePos(targetBase);
    Info.motionInfo = DTagCastMotionInfoTBL::GetData(motionParameter);
    // SetDetail reads the fielder, base and runner, so it has to come after they are stored.
    if (!Info.motionInfo) SetDetail();
    SetupDone = true;
}

void DTagManager::SetDetail() {
    if (!Info.Player || !Info.TargetRunner) return;
    engine::Vector3 f = Info.Player->Forward().normalized();
    engine::Vector3 runner = Info.TargetRunner->GetPosition();
    // Points from the base out to the runner, with his height dropped so that a jump or slide does
    // not tilt it.
    engine::Vector3 r =
        (engine::Vector3(runner.x, 0, runner.z) - Utility::GetBasePos(Info.Base)).normalized();
    Info.TagAngle = CalculateUtility::GetAngleXZ(r, f);
    SetTagType(Info.TagAngle, Info.NeedRotate);
    SelectMotion();
}

void DTagManager::SetTagType(float fAngle, bool& needRotate) {
    const bool left = Info.Player && Info.Player->isLeftHand();
    TAG_TYPE side = TAG_TYPE::FrontTag;
    if (std::fabs(fAngle) >= DDefine::Tag_Front_Catch_Angle) {
        // The sign is mirrored by hand: a positive angle past the front limit is forehand for a
        // right-hander and backhand for a left-hander.
        const bool foreHand = fAngle < 0 ? left : !left;
        side = foreHand ? TAG_TYPE::ForeHandTag : TAG_TYPE::BackHandTag;
    }
    needRotate = fAngle > DDefine::Tag_Player_Angle || side == TAG_TYPE::FrontTag;
    Info.Dir = side;
}

void DTagManager::SelectMotion() { Info.motionInfo = DTagFunc::SelectMotion(Info); }

// Compares the runner itself, so both an empty approach and a different runner heading there
// answer false.
bool DTagManager::Update() const {
    const RunnerAI* runner = AIFunc::GetBaseAheadRunner(Info.Base, true);
    return runner && runner == Info.TargetRunner;
}

}  // namespace Zelt::Mechanism
