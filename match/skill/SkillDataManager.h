#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

#include "match/skill/SkillData.h"

// The store of every skill's data, filled by the five skill tables as they load (in any order)
// and read-only after that, shared by every thread.
class SkillDataManager {
  public:
    // The process's one instance, shared by every thread (see Singleton).
    static SkillDataManager& Inst();

    // Never fails: an id no table named answers an empty record of that id, which fires at no
    // state and has no conditions, effects or steps. The store is not grown by a lookup, so
    // matches on several threads can read it side by side.
    const SkillData& GetData(int skillTID) const;
    const SkillListData& GetListData(int skillTID) const { return GetData(skillTID).listData; }
    const std::vector<SkillConditionData>& GetConditionDatas(int skillTID) const {
        return GetData(skillTID).conditionDatas;
    }
    const std::vector<SkillEffectData>& GetSkillEffectDatas(int skillTID) const {
        return GetData(skillTID).effectDatas;
    }
    const std::vector<SkillDirectionData>& GetSkillDirectionDatas(int skillTID) const {
        return GetData(skillTID).directionDatas;
    }
    const std::vector<SkillFXData>& GetFXDatas(int skillTID, bool isMyTeam) const {
        return GetData(skillTID).fxDatas(isMyTeam);
    }

    // The record a table row goes into, made when the id is new; and every record. Only table
    // loading calls them.
    SkillData& Edit(int skillTID);
    template <typename Fn>
    void ForEachData(Fn&& fn) {
        Touch();
        for (auto& [id, data] : dicData) fn(data);
    }
    template <typename Fn>
    void ForEachData(Fn&& fn) const {
        for (const auto& [id, data] : dicData) fn(data);
    }
    // Empties the store.
    void Destroy();
    // Changes whenever a record may have been written (Edit, Destroy, the writing walk): what a
    // reader worked out from the records holds while it is unchanged.
    std::uint64_t version() const { return version_.load(std::memory_order_relaxed); }

  private:
    SkillDataManager() = default;
    void Touch() { version_.fetch_add(1, std::memory_order_relaxed); }

    std::map<int, SkillData> dicData;
    std::atomic<std::uint64_t> version_{1};
};
