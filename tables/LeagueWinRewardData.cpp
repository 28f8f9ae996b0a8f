/*
 * Cells 3 to 5 fill the three reward slots in order.
 */
#include "tables/LeagueWinRewardData.h"

#include "tables/TableRow.h"

LeagueWinRewardData LeagueWinRewardData::FromRow(TableRow& row) {
    return {row.Int(0), row.Int(1), row.Int(2), {row.Int(3), row.Int(4), row.Int(5)}};
}
