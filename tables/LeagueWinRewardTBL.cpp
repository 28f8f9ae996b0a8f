/*
 * Leaves the column layout to LeagueWinRewardData::FromRow and instantiates the list table for
 * win-step rewards.
 */
#include "tables/LeagueWinRewardTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo LeagueWinRewardTBL::info{"LeagueWinRewardTBL", "KQ", "LeagueWinReward", true};

LeagueWinRewardData LeagueWinRewardTBL::ParseRow(TableRow& row) { return LeagueWinRewardData::FromRow(row); }

template class ListTable<LeagueWinRewardTBL, LeagueWinRewardData>;
