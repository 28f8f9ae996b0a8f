#include "match/sim/offence/AIFunc.h"

#include "match/sim/actors/Actor.h"
#include "match/sim/core/InfoContainer.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {
namespace {

using P = E_PLAYER_POSITION;

// The runner of an offence slot: 0 the batter-runner, 1-3 the runners who started on first to third.
RunnerAI* SlotRunner(int slot) {
    return Instance::GetRunner(static_cast<P>(static_cast<int>(P::ePP_BATTER) + slot));
}

bool IsRunningOrReturning(const RunnerAI& runner) {
    return runner.runState >= runDirection::RunTo1B && runner.runState <= runDirection::Return3B;
}

}  // namespace

void AIFunc::OnEnterPitchAndSteal() {}
void AIFunc::SetAILeadPosition(int) {}
void AIFunc::OnPitcherThrowMotionStart(bool) {}
void AIFunc::SetBatterHitStep(batter_hitstep, bool) {}
void AIFunc::FakeStealAction() {}
void AIFunc::SetRunnerRunStep(RunnerAI*, runner_runstep) {}
void AIFunc::SetBatterOnWildPitch() {}
void AIFunc::OnBaseOnBalls(bool) {}
void AIFunc::SetRunnerLeadReturn() {}
void AIFunc::SwitchBatterToRunnerParts() {
    if (Actor* batter = Instance::GetActor(P::ePP_BATTER)) batter->SwitchBatter2RunnerParts();
}
void AIFunc::OnHomerun() {}
void AIFunc::OnGroundDouble() {}
void AIFunc::OnTurnEnd() {}
void AIFunc::OnChangeInning() {}
void AIFunc::OnStrikeOut() {}

bool AIFunc::IsRunnerTurnEnd() {
    if (const InfoContainer* info = Instance::INFO_CONTAINER();
        info && (info->hitResult == HitResult::Foul || info->hitResult == HitResult::BuntOut))
        return true;
    for (int slot = 0; slot < 4; ++slot)
        if (const RunnerAI* runner = SlotRunner(slot);
            runner && !runner->isOut && IsRunningOrReturning(*runner))
            return false;
    return true;
}
RunnerAI* AIFunc::GetBaseAheadRunner(MBaseType, bool) { return nullptr; }
int AIFunc::GetRunnerCount(RunnerCountType type) {
    const bool withBatter = type == RunnerCountType::alive_include_batter || type == RunnerCountType::dead ||
                            type == RunnerCountType::score;
    int count = 0;
    for (int slot = withBatter ? 0 : 1; slot < 4; ++slot) {
        const RunnerAI* runner = SlotRunner(slot);
        if (!runner) continue;
        switch (type) {
            case RunnerCountType::normal:
                ++count;
                break;
            case RunnerCountType::alive:
            case RunnerCountType::alive_include_batter:
                count += !runner->isOut && !runner->isScore;
                break;
            case RunnerCountType::dead:
                count += runner->isOut;
                break;
            case RunnerCountType::score:
                count += runner->isScore;
                break;
            case RunnerCountType::running:
                count += IsRunningOrReturning(*runner);
                break;
        }
    }
    return count;
}

}  // namespace Zelt::Mechanism
