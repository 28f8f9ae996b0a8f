/*
 * Fills dicData from the table's rows and answers static lookups from the shared instance.
 */
#include "match/presentation/SoundGroupTBL.h"

#include "foundation/EnumNames.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo SoundGroupTBL::info{"SoundGroupTBL", "TBL", "SoundGroup"};

SoundGroupTBL::Row SoundGroupTBL::ParseRow(TableRow& row) {
    return {static_cast<SoundGroupType>(row.Int(0)), row.Int(1)};
}

void SoundGroupTBL::AddData(TableRow&, Row&& data) {
    if (!dicData.Add(data.group, data.value)) TableLog::AddFailed(*this, data.group);
}

int SoundGroupTBL::GetData(SoundGroupType type) {
    const int* value = Inst().dicData.Find(type);
    if (value) return *value;
    TableLog::NotExists(Inst(), "type", type);
    // A row may hold 0 as well, so only the log tells a missing group from one at 0 percent.
    return 0;
}

template class TableBase<SoundGroupTBL>;
