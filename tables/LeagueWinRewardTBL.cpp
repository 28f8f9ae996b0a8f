#include "tables/LeagueWinRewardTBL.h"

#include "tables/TableLoading.h"

LeagueWinRewardData LeagueWinRewardTBL::ParseRow(TableRow& row) { return LeagueWinRewardData::FromRow(row); }

template class TableBase<LeagueWinRewardTBL>;
