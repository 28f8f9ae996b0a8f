#pragma once
#include <array>

#include "tables/DictionaryTable.h"

// How many pitches a catcher of one competence value suggests, how often each suggestion is a
// ball, and how often he blocks a ball in the dirt.
struct PlayerCatcherCompetenceData {
    static constexpr int maxCount = 8;

    int competence = 0;
    // Weights of 1 to 8 suggestions.
    std::array<int, maxCount> countProb{};
    // Per suggestion slot, the chance in ten-thousandths that it is a ball.
    std::array<int, maxCount> ballProb{};
    int blocking = 0;  // chance in ten-thousandths to block a ball in the dirt
};

// Catcher competence rows by exact competence value, from "KQ/PlayerCatcherCompetence":
// competence, eight count weights, eight ball chances, the blocking chance; 18 integer columns, no
// header. A repeated value is skipped.
class PlayerCatcherCompetenceTBL
    : public DictionaryTable<PlayerCatcherCompetenceTBL, PlayerCatcherCompetenceData,
                             &PlayerCatcherCompetenceData::competence> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static PlayerCatcherCompetenceData ParseRow(TableRow& row);
};
