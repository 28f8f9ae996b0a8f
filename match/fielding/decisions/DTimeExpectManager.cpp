#include "match/fielding/decisions/DTimeExpectManager.h"

#include <limits>

namespace Zelt::Mechanism {

void DTimeExpectManager::Reset() {}

float DTimeExpectManager::GetExpectTimeFromNow(int, bool) const { return std::numeric_limits<float>::max(); }

}  // namespace Zelt::Mechanism
