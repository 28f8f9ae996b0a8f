/*
 * Turns each row of odds into one value per level and answers lookups by row and level. AddData
 * spreads a parsed row over the level columns, Usable checks the number of rows, and GetData reads
 * the column that SetGameLevel chose on the same thread.
 */
#include "tables/AIPlayTBL.h"

#include "engine/Log.h"
#include "foundation/EnumNames.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo AIPlayTBL::info{"AIPlayTBL", "KQ", "AIPlay"};

AIPlayTBL::Row AIPlayTBL::ParseRow(TableRow& row) {
    Row values{};
    if (row.count() != kLevels)
        row.Fail(kLevels,
                 fmt::format("{0} cells where one per level ({1}) are needed", row.count(), kLevels));
    for (int lv = 0; lv < kLevels; ++lv) values[lv] = static_cast<float>(row.Int(lv, 0, 100));
    return values;
}

bool AIPlayTBL::Usable(const TableReader& reader) const {
    if (!TableBase::Usable(reader)) return false;
    if (count() == static_cast<int>(AIPlayType::Max)) return true;
    // Rows are read by position: one too many or too few shifts every odd after it.
    engine::Log::Error("[TBL] {0}: {1} rows where {2} are needed; a match cannot use the table",
                       reader.assetName(), count(), static_cast<int>(AIPlayType::Max));
    return false;
}

// Every column grows by one value per row, so all stay equally long and count() can measure the
// first alone.
void AIPlayTBL::AddData(TableRow&, Row&& values) {
    for (int lv = 0; lv < kLevels; ++lv) lists[lv].push_back(values[lv]);
}

void AIPlayTBL::Destroy() {
    for (auto& list : lists) list.clear();
}

// Each thread starts at Normal, and a level set on one thread does not reach lookups on another.
GameLevel& AIPlayTBL::level() {
    // The level of this thread's match.
    static thread_local GameLevel current = GameLevel::Normal;
    return current;
}

GameLevel AIPlayTBL::gameLevel() { return level(); }

// A number outside the columns is stored as well; GetData then logs and gives 0.
void AIPlayTBL::SetGameLevel(int lv) { level() = static_cast<GameLevel>(lv); }

float AIPlayTBL::GetData(int type) {
    const AIPlayTBL& table = Inst();
    const int lv = static_cast<int>(level());
    if (lv >= 0 && lv < kLevels && type >= 0 && static_cast<size_t>(type) < table.lists[lv].size())
        return table.lists[lv][type];
    engine::Log::Error("[TBL] {0} : {2} rule({1}) find failed!", table.ToString(),
                       static_cast<AIPlayType>(type), level());
    return 0.0f;
}

template class TableBase<AIPlayTBL>;
