/*
 * Reads the contact rows and looks one up by the rounded contact value.
 */
#include "match/ball/BattingContactTBL.h"

#include "match/situation/BattingStat.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo BattingContactTBL::info{"BattingContactTBL", "KQ", "BattingContact"};

BattingContactData BattingContactTBL::ParseRow(TableRow& row) {
    BattingContactData data;
    data.stat = row.Int(0);
    // Each range takes two columns: i = 0, 1, 2 read 1-2, 3-4 and 5-6, which is why the next field
    // starts at 7.
    for (int i = 0; i < rangeCount; ++i) data.batting_angle[i] = {row.Float(1 + 2 * i), row.Float(2 + 2 * i)};
    data.predict_success_swingmiss = row.Int(7);
    data.predict_failed_near_swingmiss = row.Int(8);
    data.predict_failed_far_swingmiss = row.Int(9);
    data.angle_default_width = row.Float(10);
    return data;
}

const BattingContactData* BattingContactTBL::GetData(float stat) {
    const BattingContactData* data = Inst().dicData.Find(BattingStat::Key(stat));
    // Logs the value as given: a miss for 80.4 names 80.4, though 80 was looked up.
    if (!data) TableLog::NotExists(Inst(), "BattingContact", stat);
    return data;
}

template class DictionaryTable<BattingContactTBL, BattingContactData, &BattingContactData::stat>;
