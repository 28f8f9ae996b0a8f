/*
 * Takes a snapshot of the runners between bases and later compares the live runners with it. Setup
 * fills the two maps, Update limits how often Check runs, and a detected change goes back through
 * Setup so that the next comparison starts from the new situation.
 */
#include "match/fielding/coordinator/DCatchIdleManager.h"

#include "match/fielding/coordinator/DefenseManager.h"
#include "match/sim/offence/AIFunc.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/DDefine.h"

namespace Zelt::Mechanism {

namespace {

constexpr MBaseType kBases[] = {MBaseType::Base1, MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH};

bool BetweenBases(const RunnerAI* runner) {
    return runner && !runner->isOut && !runner->isScore && !runner->isBaseReach;
}

}  // namespace

void DCatchIdleManager::Reset() {
    SetupDone = false;
    Player = nullptr;
    LastCheckTime = 0;
    baseAheadRunner.clear();
    baseAheadRunnerState.clear();
}

void DCatchIdleManager::Setup(DPlayer* player) {
    if (!player) return;
    // Clears old entries first, because Check reads a base missing from the map as one with no
    // runner on the way.
    Reset();
    Player = player;
    SetupDone = true;
    LastCheckTime = dManager ? dManager->CurTime() : 0;
    for (MBaseType base : kBases) {
        RunnerAI* runner = AIFunc::GetBaseAheadRunner(base, false);
        if (!BetweenBases(runner)) continue;
        // Both maps get the key together; Check fetches the state with at(), which throws when the
        // key is absent.
        baseAheadRunner[base] = runner;
        baseAheadRunnerState[base] = runner->runState;
    }
}

bool DCatchIdleManager::Check() const {
    for (MBaseType base : kBases) {
        const RunnerAI* now = AIFunc::GetBaseAheadRunner(base, false);
        auto recorded = baseAheadRunner.find(base);
        if (recorded == baseAheadRunner.end()) {
            if (BetweenBases(now)) return true;
            continue;
        }
        if (!now || now != recorded->second || now->runState != baseAheadRunnerState.at(base) ||
            !now->isOut || !now->isScore || !now->isBaseReach)
            return true;
    }
    return false;
}

bool DCatchIdleManager::Update() {
    if (!SetupDone || !dManager) return false;
    const float now = dManager->CurTime();
    if (now <= LastCheckTime + DDefine::Idle_Check_Time) return false;
    const bool changed = Check();
    // Player is passed by value, so the Reset inside Setup cannot lose it.
    if (changed) Setup(Player);
    LastCheckTime = now;
    return changed;
}

}  // namespace Zelt::Mechanism
