/*
 * Merges stat bonuses and applies them to a stat array or a unit. Each changing method first runs
 * CheckValid, so an invalid bonus logs and changes nothing.
 */
#include "tables/AddStatData.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"

bool AddStatData::CheckValid() const {
    if (isValid()) return true;
    engine::Log::Error("[AddStat] {0}.{1} isn't valid", statType, statValue);
    return false;
}

void AddStatData::Add(const AddStatData* addStat) {
    if (!CheckValid()) return;
    if (!addStat) return engine::Log::Error("[AddStat] Add is failed");
    if (addStat->statType == statType) statValue += addStat->statValue;
}

void AddStatData::ApplyToPlayer(std::span<int> addStat) const {
    if (!CheckValid()) return;
    // The stat's number is the index, so the size is checked before the write; CheckValid has
    // already ruled out 0, negatives and Max upwards.
    if (addStat.size() != StatUnit::DetailCount) return engine::Log::Error("[AddStat] apply is failed");
    addStat[static_cast<int>(statType)] += statValue;
}

void AddStatData::Apply(StatUnit* stat) const {
    if (!CheckValid()) return;
    if (!stat) return engine::Log::Error("[AddStat] apply is failed");
    stat->Add(statType, statValue);
}

std::string AddStatData::ToString() const {
    if (!isValid()) return "-";
    return fmt::format("[{0}] +{1}", statType, statValue);
}
