#include "match/flow/Module.h"

#include "match/flow/PlayModuleType.h"

PlayModuleType Module::GetModuleType() const { return PlayModuleType::Max; }
