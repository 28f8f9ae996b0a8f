/*
 * Sorts colour rows into groups by skin and answers lookups from the default and the current
 * group. Loading goes through ParseRow and AddData, which also picks out group 0 as dicDefault,
 * while SetCurrent chooses dicCurr. The colour and text getters all rest on GetData and fall back
 * to white.
 */
#include "ui/ContentsColorTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo ContentsColorTBL::info{"ContentsColorTBL", "TBL", "ContentsColor"};

ContentsColorData ContentsColorTBL::ParseRow(TableRow& row) {
    ContentsColorData data{
        row.Int(0), row.Int(1), row.Text(2), {row.Float(3), row.Float(4), row.Float(5), 1.0f}, {}};
    // Formatted once at load, so GetHaxColor only copies the string.
    data.haxColor = UIColor(data.color).ToString();
    return data;
}

void ContentsColorTBL::AddData(TableRow& row, ContentsColorData&& data) {
    std::shared_ptr<ColorGroup>& group = dicData.FindOrAdd(data.skinGroupTID);
    if (!group) {
        group = std::make_shared<ColorGroup>();
        // Reached only when group 0 is first created, so a reload swaps in the new group at its
        // first default row.
        if (data.skinGroupTID == 0) dicDefault = group;
    }
    // The id is copied out because data is moved from before the message needs it.
    int tid = data.TID;
    if (!group->Add(tid, std::move(data)))
        row.Fail(0, fmt::format("repeated colour {0} in its skin group", tid));
}

std::shared_ptr<ContentsColorTBL::ColorGroup> ContentsColorTBL::FindGroup(int skinGroupTID) {
    const std::shared_ptr<ColorGroup>* group = Inst().dicData.Find(skinGroupTID);
    if (!group) TableLog::NotExists(Inst(), "ContentsColorData", skinGroupTID);
    return group ? *group : nullptr;
}

// The raw pointer lasts only as long as the table, dicDefault or dicCurr still holds the group.
const ContentsColorTBL::ColorGroup* ContentsColorTBL::GetDicData(int skinGroupTID) {
    return FindGroup(skinGroupTID).get();
}

void ContentsColorTBL::SetCurrent(int skinColorID) { Inst().dicCurr = FindGroup(skinColorID); }

const ContentsColorData* ContentsColorTBL::GetData(int tid) {
    if (tid <= 0) return nullptr;
    const ContentsColorTBL& table = Inst();
    // The default group wins: if tid 5 is in group 0 and in the current skin, group 0's row is
    // returned.
    if (const ContentsColorData* row = table.dicDefault ? table.dicDefault->Find(tid) : nullptr) return row;
    if (!table.dicCurr) return nullptr;
    if (const ContentsColorData* row = table.dicCurr->Find(tid)) return row;
    TableLog::NotExists(table, "ContentsColorData", tid);
    return nullptr;
}

bool ContentsColorTBL::GetDataDefault(int tid, const ContentsColorData*& row) {
    const ContentsColorTBL& table = Inst();
    // The out parameter is written in both cases, so a miss leaves it null.
    row = table.dicDefault ? table.dicDefault->Find(tid) : nullptr;
    return row != nullptr;
}

engine::Color ContentsColorTBL::GetColor(int tid) {
    const ContentsColorData* row = GetData(tid);
    return row ? row->color : engine::Color::white();
}

UIColor ContentsColorTBL::GetUIColor(int tid) { return UIColor(GetColor(tid)); }

std::string ContentsColorTBL::GetHaxColor(int tid) {
    const ContentsColorData* row = GetData(tid);
    // The fallback is lower case while the rows hold upper case, so a comparison with "FFFFFF" has
    // to ignore case.
    return row ? row->haxColor : "ffffff";
}

std::string ContentsColorTBL::GetString(int tid, std::string_view text) {
    return GetUIColor(tid).ToString(text);
}

template class TableBase<ContentsColorTBL>;
