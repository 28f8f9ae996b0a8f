#pragma once
#include "tables/ListTable.h"

// A runner's lead off the base by running sense, metres.
struct BatterLeadData {
    int stat = 0;  // running-sense value
    float lead_min = 0.0f;
    float lead_max = 0.0f;
};

// The lead rows, in file order.
class BatterLeadTBL : public ListTable<BatterLeadTBL, BatterLeadData> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static BatterLeadData ParseRow(TableRow& row);

    // The first row of the value rounded to the nearest integer (halves away from zero), or null
    // with "[TBL] {0} : BatterLead({1}) is not exists!" naming the rounded value.
    static const BatterLeadData* GetData(float stat);
};
