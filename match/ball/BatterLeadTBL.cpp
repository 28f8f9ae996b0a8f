/*
 * Reads the lead rows and finds one by a search on the rounded running sense, so of two rows with
 * the same value the first wins.
 */
#include "match/ball/BatterLeadTBL.h"

#include "match/situation/BattingStat.h"
#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo BatterLeadTBL::info{"BatterLeadTBL", "KQ", "BatterLead"};

BatterLeadData BatterLeadTBL::ParseRow(TableRow& row) {
    BatterLeadData data;
    data.stat = row.Int(0);
    data.lead_min = row.Float(1);
    data.lead_max = row.Float(2);
    return data;
}

const BatterLeadData* BatterLeadTBL::GetData(float stat) {
    // Rows hold whole values, so a running sense of 71.6 must become 72 before it can match.
    const int key = BattingStat::Key(stat);
    const BatterLeadData* data = FindFirst([key](const BatterLeadData& d) { return d.stat == key; });
    if (!data) TableLog::NotExists(Inst(), "BatterLead", key);
    return data;
}

template class ListTable<BatterLeadTBL, BatterLeadData>;
