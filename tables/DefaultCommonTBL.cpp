/*
 * Loads the match constants all or nothing and looks them up by row index.
 */
#include "tables/DefaultCommonTBL.h"

#include "engine/Log.h"
#include "tables/TableLoading.h"

constexpr TableInfo DefaultCommonTBL::info{"DefaultCommonTBL", "TBL", "DefaultCommon"};

float DefaultCommonTBL::ParseRow(TableRow& row) { return row.Float(0); }

bool DefaultCommonTBL::LoadData(std::string_view path, std::string_view file) {
    // The count below must cover this load's rows only, and AddData only appends.
    data.clear();
    if (!TableBase::LoadData(path, file)) return false;
    // Max is 23, so 22 or 24 rows are refused.
    if (count() == static_cast<int>(DefaultCommonData::Max)) return true;
    engine::Log::Error("[TBL] {0} : {1} rows instead of {2}; the table is refused", ToString(), count(),
                       static_cast<int>(DefaultCommonData::Max));
    data.clear();
    return false;
}

float DefaultCommonTBL::GetData(int ruleValue) {
    const std::vector<float>& rows = Inst().data;
    // Both bounds are tested, so -1 and 23 give 0 without a log line.
    return ruleValue >= 0 && ruleValue < static_cast<int>(rows.size()) ? rows[ruleValue] : 0.0f;
}

template class TableBase<DefaultCommonTBL>;
