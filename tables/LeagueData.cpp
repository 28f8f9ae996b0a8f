/*
 * Builds a league by aggregate initialization, so the cell order here must match the field order
 * of the struct.
 */
#include "tables/LeagueData.h"

#include "tables/TableRow.h"

LeagueData LeagueData::FromRow(TableRow& row) {
    return {row.Int(0),  row.Int(1),  row.Text(2), row.Text(3), row.Text(4), row.Text(5),
            row.Int(6),  row.Int(7),  row.Int(8),  row.Int(9),  row.Int(10), row.Int(11),
            row.Int(12), row.Int(13), row.Int(14), row.Int(15), row.Int(16)};
}
