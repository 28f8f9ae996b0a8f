#include "match/sim/offence/OffenseManager.h"

#include "match/sim/actors/Actor.h"
#include "match/sim/offence/RunnerAI.h"

namespace Zelt::Mechanism {
namespace {

// Slot of a role: the batter 0, the runners on first to third 1-3; -1 for any other role.
int SlotOf(E_PLAYER_POSITION position) {
    const int slot = static_cast<int>(position) - static_cast<int>(E_PLAYER_POSITION::ePP_BATTER);
    return slot >= 0 && slot < 4 ? slot : -1;
}

}  // namespace

void OffenseManager::Initialize() { Reset(true); }

void OffenseManager::Reset(bool) {}
void OffenseManager::OUpdate() {}
void OffenseManager::OnHitRunnerState(bool) {}
void OffenseManager::OnBunt(bool) {}
void OffenseManager::OnOut(RunnerAI*) {}
void OffenseManager::OnSafe(RunnerAI*) {}
void OffenseManager::RunnerRecord() {}
void OffenseManager::OnRewind() {}

void OffenseManager::ClearRunner() {
    DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_1B);
    DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_2B);
    DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_3B);
}

void OffenseManager::SetRunner(RunnerAI* runner) {
    if (!runner || !runner->GetActor()) return;
    const int slot = SlotOf(runner->GetActor()->playerRole);
    if (slot >= 0) runners[slot] = runner;
}

RunnerAI* OffenseManager::GetRunner(E_PLAYER_POSITION position) const {
    const int slot = SlotOf(position);
    return slot >= 0 ? runners[slot] : nullptr;
}

void OffenseManager::DestroyRunner(E_PLAYER_POSITION position) {
    const int slot = SlotOf(position);
    if (slot < 0) return;
    if (RunnerAI* runner = runners[slot]; runner && runner->GetActor()) runner->GetActor()->SetActive(false);
    runners[slot] = nullptr;
}

}  // namespace Zelt::Mechanism
