/*
 * Leaves the column layout to LeagueData::FromRow and instantiates the list table for leagues.
 */
#include "tables/LeagueTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo LeagueTBL::info{"LeagueTBL", "KQ", "League", true};

LeagueData LeagueTBL::ParseRow(TableRow& row) { return LeagueData::FromRow(row); }

template class ListTable<LeagueTBL, LeagueData>;
