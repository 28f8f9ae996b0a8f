/*
 * Loads the name strings of the field positions, keyed by position value, and turns position
 * labels into enum values. The two parts are independent: reading a label needs no loaded table.
 */
#include "tables/PlayerDefinePositionTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo PlayerDefinePositionTBL::info{"PlayerDefinePositionTBL", "KQ", "PlayerDefinePosition"};

PlayerDefinePositionData PlayerDefinePositionTBL::ParseRow(TableRow& row) {
    // Column 1 is not read. The braces fill the record in declaration order, so reordering its
    // fields would silently swap the ids.
    return {row.Int(0), row.Int(2), row.Int(3)};
}

const PlayerDefinePositionData* PlayerDefinePositionTBL::GetData(int tID) {
    const PlayerDefinePositionData* data = Inst().dicData.Find(tID);
    if (!data) TableLog::NotExists(Inst(), "pos", tID);
    return data;
}

PlayerPosition PlayerDefinePositionTBL::ParsePosition(std::string_view position) {
    struct Label {
        std::string_view text;
        PlayerPosition position;
    };
    static constexpr Label labels[] = {
        {"P", PlayerPosition::ePP_P},     {"C", PlayerPosition::ePP_C},     {"1B", PlayerPosition::ePP_1B},
        {"2B", PlayerPosition::ePP_2B},   {"3B", PlayerPosition::ePP_3B},   {"SS", PlayerPosition::ePP_SS},
        {"LF", PlayerPosition::ePP_LF},   {"CF", PlayerPosition::ePP_CF},   {"RF", PlayerPosition::ePP_RF},
        {"SP", PlayerPosition::ePP_SubP}, {"SB", PlayerPosition::ePP_SubB},
    };
    // The comparison is exact and case-sensitive: "1B" gives ePP_1B, while "1b" or an empty text
    // matches no label and ends at Max.
    for (const Label& label : labels)
        if (label.text == position) return label.position;
    return PlayerPosition::Max;
}

template class DictionaryTable<PlayerDefinePositionTBL, PlayerDefinePositionData,
                               &PlayerDefinePositionData::tID>;
