/*
 * Reads the stadium table into records and serves them by id or in file order. ParseRow builds a
 * record from the cells by fixed column number, AddData stores it through the keyed base and then
 * lists a pointer to the stored row, and the static lookups read both through the shared instance.
 */
#include "tables/StadiumTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo StadiumTBL::info{"StadiumTBL", "KQ", "Stadium"};

StadiumData StadiumTBL::ParseRow(TableRow& row) {
    StadiumData data;
    data.TID = row.Int(0);
    data.info.name = row.Text(1);
    data.info.regionName = row.Text(2);
    data.nameStringTID = row.Int(3);
    data.resource = row.Text(4);
    data.icon = row.Text(5);
    data.info.seatCount = row.Int(6);
    data.info.penceL = row.Float(7);
    data.info.penceC = row.Float(8);
    data.info.penceR = row.Float(9);
    data.info.length = row.Float(10);
    data.info.home = row.Int(11);
    data.info.szInitial = row.Text(12);
    data.isUsed = row.Flag(13, FlagRule::EqualsOne);
    data.info.isDome = row.Flag(14, FlagRule::EqualsOne);
    // Both braced lists fill their structs in member order, so reordering those fields would shift
    // paths without an error.
    data.display = {row.Text(15), row.Text(16), row.Text(17), row.Text(18)};
    data.lens = {row.Text(19), row.Text(20), row.Int(21)};
    return data;
}

void StadiumTBL::AddData(TableRow& row, StadiumData&& data) {
    // The id is taken first because data is moved from below; a row no longer ok after the base
    // call is not listed.
    int tid = data.TID;
    DictionaryTable::AddData(row, std::move(data));
    if (row.ok()) listData.push_back(dicData.Find(tid));
}

// listData points at rows held in dicData, so it is emptied before the base lets them go.
void StadiumTBL::Destroy() {
    listData.clear();
    DictionaryTable::Destroy();
}

const StadiumData* StadiumTBL::GetData(int tid) {
    const StadiumData* data = Inst().dicData.Find(tid);
    if (!data) TableLog::NotExists(Inst(), "stadium", tid);
    return data;
}

const StadiumData* StadiumTBL::GetFirstUsedData() {
    for (const StadiumData* data : Inst().listData)
        if (data->isUsed) return data;
    return nullptr;
}

std::vector<int> StadiumTBL::GetUsableStadiumTIDs() {
    std::vector<int> tids;
    for (const StadiumData* data : Inst().listData)
        if (data->isUsed) tids.push_back(data->TID);
    return tids;
}

template class DictionaryTable<StadiumTBL, StadiumData, &StadiumData::TID>;
