/*
 * Answers Max for a module that does not override its type.
 */
#include "match/core/Module.h"

#include "match/core/PlayModuleType.h"

PlayModuleType Module::GetModuleType() const { return PlayModuleType::Max; }
