#include "match/core/Instance.h"

namespace Match {

void Instance::ReloadTBL() {}

}  // namespace Match
