#include "match/sim/actors/AniParamFunc.h"

namespace Zelt::Mechanism {

void AniParamFunc::SetBool(Actor*, std::string_view, bool) {}
void AniParamFunc::SetInt(Actor*, std::string_view, int) {}
void AniParamFunc::SetTrigger(Actor*, std::string_view) {}
void AniParamFunc::ResetTrigger(Actor*, std::string_view) {}
void AniParamFunc::ClearTriggers(Actor*) {}

}  // namespace Zelt::Mechanism
