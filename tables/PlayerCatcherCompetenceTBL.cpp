/*
 * Reads a catcher competence row with one running column index, so the order of the reads is the
 * file layout.
 */
#include "tables/PlayerCatcherCompetenceTBL.h"

#include "tables/KeyedTableLoading.h"

constexpr TableInfo PlayerCatcherCompetenceTBL::info{"PlayerCatcherCompetenceTBL", "KQ",
                                                     "PlayerCatcherCompetence"};

PlayerCatcherCompetenceData PlayerCatcherCompetenceTBL::ParseRow(TableRow& row) {
    PlayerCatcherCompetenceData data;
    data.competence = row.Int(0);
    int col = 1;
    // The weights take columns 1 to 8 and the chances 9 to 16, which leaves col at 17 for
    // blocking.
    for (int& weight : data.countProb) weight = row.Int(col++);
    for (int& chance : data.ballProb) chance = row.Int(col++);
    data.blocking = row.Int(col);
    return data;
}

template class DictionaryTable<PlayerCatcherCompetenceTBL, PlayerCatcherCompetenceData,
                               &PlayerCatcherCompetenceData::competence>;
