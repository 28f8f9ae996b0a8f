/*
 * Plans the pick-up of a loose ball by sampling its future path and comparing each sample with the
 * time a walk to it takes. Setup stores player, place, time and motion in Info, which the header's
 * accessors read.
 */
#include "match/fielding/coordinator/DLoseBallCatchManager.h"

#include "match/ball/BallPhysics.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/situation/DDefine.h"
#include "tables/DHitCatchMotionInfoTBL.h"

namespace Zelt::Mechanism {

void DLoseBallCatchManager::Reset() {
    SetupDone = PlayDone = false;
    Info.Init();
}

void DLoseBallCatchManager::Setup(DPlayer* player, const BallPhysics* ball) {
    if (!player || !ball) return;
    SetupDone = true;
    Info.MotionInfo = DHitCatchMotionInfoTBL::GetData(kPickUpMotion);
    const engine::Vector3 feet = player->GetFootStepPos();
    float pickUp = kLatestPickUp;
    // Walked from the latest sample down, so the earliest reachable one stays.
    for (int n = 29; n >= 11; --n) {
        // Built from an integer so that steps of 0.1 add up no rounding error. If 1.4 and 2.0 are
        // reachable but 1.5 to 1.9 are not, 1.4 wins.
        const float t = static_cast<float>(n) / 10.0f;
        const float walk = DDefine::Pitcher_Delay + engine::Vector3::Distance(feet, ball->GetPosition(t)) /
                                                        DDefine::Base_Cover_Speed_Walk;
        if (walk < t) pickUp = t;
    }
    engine::Vector3 at = ball->GetPosition(pickUp);
    at.y = 0;
    const float now = dManager ? dManager->CurTime() : 0;
    // The ball path counts from now, so the current time is added to reach the defence clock.
    Info.Setup(player, false, at, pickUp + now, 0);
}

}  // namespace Zelt::Mechanism
