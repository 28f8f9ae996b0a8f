#include "match/fielding/acts/DActManager.h"

namespace Zelt::Mechanism {

void DActManager::CatchEndAct(DPlayer*, float, MBaseType, bool) {}

}  // namespace Zelt::Mechanism
