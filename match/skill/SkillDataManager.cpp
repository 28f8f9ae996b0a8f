#include "match/skill/SkillDataManager.h"

#include "foundation/Singleton.h"

SkillDataManager& SkillDataManager::Inst() {
    return Singleton<SkillDataManager, SingletonScope::Process>::Inst([] { return new SkillDataManager(); });
}

const SkillData& SkillDataManager::GetData(int skillTID) const {
    if (auto it = dicData.find(skillTID); it != dicData.end()) return it->second;
    // Each thread keeps its own empty records, one per id asked for, so the shared store is never
    // written by a match.
    thread_local std::map<int, SkillData> missing;
    SkillData& empty = missing[skillTID];
    empty.TID = skillTID;
    return empty;
}

SkillData& SkillDataManager::Edit(int skillTID) {
    Touch();
    SkillData& data = dicData[skillTID];
    data.TID = skillTID;
    return data;
}

void SkillDataManager::Destroy() {
    Touch();
    dicData.clear();
}
