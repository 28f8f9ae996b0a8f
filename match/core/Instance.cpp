#include "match/core/Instance.h"

#include "foundation/GameData.h"

namespace Match {

void Instance::ReloadTBL() {}

DataManager* Instance::dataMgr() { return GameData::matchDataMgr().get(); }

}  // namespace Match
