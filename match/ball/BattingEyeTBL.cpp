/*
 * Reads the foul chances by batting eye and finds a row by the rounded value, logging a miss and
 * returning null.
 */
#include "match/ball/BattingEyeTBL.h"

#include "match/situation/BattingStat.h"
#include "tables/KeyedTableLoading.h"

constexpr TableInfo BattingEyeTBL::info{"BattingEyeTBL", "KQ", "BattingEye"};

BattingEyeData BattingEyeTBL::ParseRow(TableRow& row) {
    BattingEyeData data;
    data.stat = row.Int(0);
    // Strikes have only near and far columns; a right guess has a chance of its own only for
    // balls, from column 3.
    data.cut_probability_near = row.Int(1);
    data.cut_probability_far = row.Int(2);
    data.ball_cut_probability_same = row.Int(3);
    data.ball_cut_probability_near = row.Int(4);
    data.ball_cut_probability_far = row.Int(5);
    return data;
}

const BattingEyeData* BattingEyeTBL::GetData(float stat) {
    // The keys are whole numbers, so 64.5 is looked up as 65.
    const BattingEyeData* data = Inst().dicData.Find(BattingStat::Key(stat));
    if (!data) TableLog::NotExists(Inst(), "BattingEye", stat);
    return data;
}

template class DictionaryTable<BattingEyeTBL, BattingEyeData, &BattingEyeData::stat>;
