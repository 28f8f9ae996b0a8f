#include "match/sim/offence/AIFunc.h"

namespace Zelt::Mechanism {

void AIFunc::OnEnterPitchAndSteal() {}
void AIFunc::SetAILeadPosition(int) {}
void AIFunc::OnPitcherThrowMotionStart(bool) {}
void AIFunc::SetBatterHitStep(batter_hitstep, bool) {}
void AIFunc::FakeStealAction() {}
void AIFunc::SetRunnerRunStep(RunnerAI*, runner_runstep) {}
void AIFunc::SetBatterOnWildPitch() {}
void AIFunc::OnBaseOnBalls(bool) {}
void AIFunc::SetRunnerLeadReturn() {}
void AIFunc::SwitchBatterToRunnerParts() {}
void AIFunc::OnHomerun() {}
void AIFunc::OnGroundDouble() {}
void AIFunc::OnTurnEnd() {}
void AIFunc::OnChangeInning() {}
void AIFunc::OnStrikeOut() {}

bool AIFunc::IsRunnerTurnEnd() { return true; }
RunnerAI* AIFunc::GetBaseAheadRunner(MBaseType, bool) { return nullptr; }
int AIFunc::GetRunnerCount(RunnerCountType) { return 0; }

}  // namespace Zelt::Mechanism
