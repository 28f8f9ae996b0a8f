#include "match/presentation/SkillDataManager.h"

// The store holds nothing until the skill tables fill it.
void SkillDataManager::Destroy() {}
