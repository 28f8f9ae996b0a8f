/*
 * Supplies the module type a play module reports unless it overrides it.
 */
#include "match/flow/Module.h"

#include "match/situation/PlayModuleType.h"

PlayModuleType Module::GetModuleType() const { return PlayModuleType::Max; }
