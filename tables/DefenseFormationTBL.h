#pragma once
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// The fielder spots of one shift in one stadium, on the ground (y 0).
struct FormationData {
    int TID = -1;
    int stadiumTID = 0;
    int groupTID = 0;     // formation group id
    int formNameTID = 0;  // string id of the formation's name
    std::string mapIcon;
    // Pitcher, catcher, first, second, third base, shortstop, left, centre, right field.
    std::array<engine::Vector3, 9> position{};
    int orderNo = 0;
    int runner1B = 0;  // 1: with a runner on first the first baseman stands at positionFB
    engine::Vector3 positionFB{};
    int runner3B = 0;  // 1: with a runner on third the third baseman stands at positionTB
    engine::Vector3 positionTB{};
};

// The shifts of every stadium: all rows in file order and, per stadium, that stadium's rows in
// file order. 30 cells per row.
class DefenseFormationTBL : public TableBase<DefenseFormationTBL> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    std::deque<FormationData> lstData;
    KeyedRows<int, std::vector<const FormationData*>> dicStadium;

    static FormationData ParseRow(TableRow& row);
    void AddData(TableRow& row, FormationData&& data);
    void Destroy();
    int count() const { return static_cast<int>(lstData.size()); }

    // In the stadium's rows, the first of the group; null when the stadium has no rows or no such row.
    static const FormationData* GetFormationData_ByGroupTID(int stadiumTID, int GroupTID);
    // The stadium's rows in file order, or null.
    static const std::vector<const FormationData*>* GetDataList_ByStadium(int stadiumTID);
    // True and the first row of the id over all stadiums, else false and null.
    static bool TryGetValue(int tid, const FormationData*& data);
};
