#include "match/fielding/fielders/DHitCatchManager.h"

namespace Zelt::Mechanism {

void DHitCatchManager::Reset() {
    SetupDone = PlayDone = false;
    Info.reset();
}

}  // namespace Zelt::Mechanism
