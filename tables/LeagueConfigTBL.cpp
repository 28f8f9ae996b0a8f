/*
 * Fills the league constants by row position: a row's place decides which constant its first cell
 * sets.
 */
#include "tables/LeagueConfigTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo LeagueConfigTBL::info{"LeagueConfigTBL", "KQ", "LeagueConfig"};

void LeagueConfigTBL::ReadRows(TableReader& reader) {
    std::vector<std::string_view> cells;
    for (int index = 0; index < count() && reader.ReadLine(cells); ++index) {
        TableRow row(reader, cells);
        int value = row.Int(0);
        // A row that is not ok stores nothing but still uses up its index: if row 2 fails, row 3
        // still sets DefMatchPoint.
        if (row.ok()) AddData(index, value);
        row.LogError();
    }
}

template class EnumArrayTable<LeagueConfigTBL, LeagueConfigTBLRows::LeagueConfigType, int, ArrayFill::ByRow,
                              static_cast<std::size_t>(
                                  LeagueConfigTBLRows::LeagueConfigType::LeagueConfig_Max)>;
