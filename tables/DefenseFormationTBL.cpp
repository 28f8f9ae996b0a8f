/*
 * Loads the fielder spots of each formation and keeps them in two linked forms: lstData owns the
 * rows, and dicStadium holds pointers to them grouped by stadium. AddData fills both, and Destroy
 * empties both. Lookups by stadium use the groups, while a lookup by id scans all the rows.
 */
#include "tables/DefenseFormationTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo DefenseFormationTBL::info{"DefenseFormationTBL", "KQ", "DefenseFormation"};

namespace {

// Takes two neighbouring cells, x and then z; the height stays 0.
engine::Vector3 GroundSpot(TableRow& row, int col) {
    const float x = row.Float(col);
    return {x, 0.0f, row.Float(col + 1)};
}

}  // namespace

FormationData DefenseFormationTBL::ParseRow(TableRow& row) {
    FormationData data;
    data.TID = row.Int(0);
    data.stadiumTID = row.Int(1);
    data.groupTID = row.Int(2);
    data.formNameTID = row.Int(3);
    data.mapIcon = row.Text(4);
    // Spot 0 uses cells 5 and 6, spot 8 uses 21 and 22, so the next field is cell 23.
    for (int i = 0; i < static_cast<int>(data.position.size()); ++i)
        data.position[i] = GroundSpot(row, 5 + 2 * i);
    data.orderNo = row.Int(23);
    data.runner1B = row.Int(24);
    data.positionFB = GroundSpot(row, 25);
    data.runner3B = row.Int(27);
    data.positionTB = GroundSpot(row, 28);
    return data;
}

void DefenseFormationTBL::AddData(TableRow&, FormationData&& data) {
    // Adding at the end of a deque leaves its elements in place, so the pointers stored earlier
    // stay valid; a vector could move them.
    const FormationData& stored = lstData.emplace_back(std::move(data));
    dicStadium.FindOrAdd(stored.stadiumTID).push_back(&stored);
}

void DefenseFormationTBL::Destroy() {
    // The groups point into lstData, so they go first.
    dicStadium.clear();
    lstData.clear();
}

const FormationData* DefenseFormationTBL::GetFormationData_ByGroupTID(int stadiumTID, int GroupTID) {
    const auto* rows = GetDataList_ByStadium(stadiumTID);
    if (!rows) return nullptr;
    for (const FormationData* data : *rows)
        if (data->groupTID == GroupTID) return data;
    return nullptr;
}

const std::vector<const FormationData*>* DefenseFormationTBL::GetDataList_ByStadium(int stadiumTID) {
    return Inst().dicStadium.Find(stadiumTID);
}

bool DefenseFormationTBL::TryGetValue(int tid, const FormationData*& data) {
    // Cleared first, so a miss never leaves an old pointer with the caller.
    data = nullptr;
    for (const FormationData& row : Inst().lstData)
        if (row.TID == tid) {
            data = &row;
            return true;
        }
    return false;
}

template class TableBase<DefenseFormationTBL>;
