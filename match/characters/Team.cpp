#include "match/characters/Team.h"

namespace Match {

void Team::AddPitchKind(KindType kind) { ++dicPitchKind.try_emplace(kind, kind).first->second.count; }

}  // namespace Match
