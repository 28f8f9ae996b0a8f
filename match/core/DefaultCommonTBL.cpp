/*
 * Loads the match constants as an all-or-nothing table, so that lookups by position never see a
 * partly filled one. ReadRows notes whether a row was bad, and LoadData turns that note and the
 * row count into acceptance or refusal.
 */
#include "match/core/DefaultCommonTBL.h"

#include "engine/Log.h"

bool DefaultCommonTBL::LoadData(std::string_view path, std::string_view file) {
    if (!TableBase::LoadData(path, file)) return false;
    // Rows are addressed by position alone, so one missing row would shift the constants after it.
    bool complete = count() == static_cast<int>(DefaultCommonData::Max);
    if (!badRow_ && complete) return true;
    // A bad row was logged as it was read.
    if (!badRow_)
        engine::Log::Error("[TBL] {0} : {1} rows instead of {2}; table refused", ToString(), count(),
                           static_cast<int>(DefaultCommonData::Max));
    data.clear();
    return false;
}

void DefaultCommonTBL::ReadRows(TableReader& reader) {
    data.clear();
    badRow_ = false;
    std::vector<std::string_view> cells;
    // Reading goes on past a bad row, so later rows are checked as well.
    while (reader.ReadLine(cells)) {
        TableRow row(reader.assetName(), reader.lineNumber(), cells);
        float value = row.Float(0);
        if (row.ok()) data.push_back(value);
        badRow_ = badRow_ || !row.ok();
        row.LogError("table refused");
    }
}

float DefaultCommonTBL::GetData(DefaultCommonData ruleValue) {
    const auto& rows = Inst().data;
    // A negative value becomes a huge unsigned index and fails the same bounds check.
    auto index = static_cast<std::size_t>(ruleValue);
    return index < rows.size() ? rows[index] : 0.0f;
}
