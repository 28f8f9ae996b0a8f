/*
 * Turns rows into role and part pairs, which the header's AddData gathers per role for GetData.
 */
#include "tables/InGameRolePartsActiveTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo InGameRolePartsActiveTBL::info{"InGameRolePartsActiveTBL", "KQ", "InGameRolePartsActive"};

InGameRolePartsActiveTBL::AddPartsData InGameRolePartsActiveTBL::ParseRow(TableRow& row) {
    // Rows (2, 5) and (2, 7) give role 2 the parts 5 and 7.
    return {row.Int(0), row.Int(1)};
}

const InGameRolePartsActiveData* InGameRolePartsActiveTBL::GetData(int tID) {
    const InGameRolePartsActiveData* data = Inst().dicDatas.Find(tID);
    if (!data) TableLog::DataNotExists(Inst(), tID);
    return data;
}

template class TableBase<InGameRolePartsActiveTBL>;
