#include "match/fielding/decisions/DFieldFormationManager.h"

namespace Zelt::Mechanism {

void DFieldFormationManager::Reset(bool) {
    ParameterBase = MBaseType::None;
    CurEvent = FIELD_FORMATION_EVENT::None;
}

void DFieldFormationManager::Update(float, DPlayer*) {}

void DFieldFormationManager::OnFormationShift(const FormationData& data, bool, RunnerAI*, RunnerAI*) {
    CurFormationShiftData = &data;
}

void DFieldFormationManager::ReCalcCurTime(float) {}

}  // namespace Zelt::Mechanism
