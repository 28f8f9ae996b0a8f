#include "tables/LeagueTBL.h"

#include "tables/TableLoading.h"

LeagueData LeagueTBL::ParseRow(TableRow& row) { return LeagueData::FromRow(row); }

template class TableBase<LeagueTBL>;
