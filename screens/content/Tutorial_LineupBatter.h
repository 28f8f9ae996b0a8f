#pragma once
#include "screens/content/Tutorial_Lineup.h"

// The batter-lineup tutorial, the last: the new batter 122001 replaces 121001, then the league
// scene is opened and the tutorial ends.
class Tutorial_LineupBatter : public Tutorial_Lineup {
  public:
    static constexpr int kNewBatter = 122001;
    static constexpr int kLineupBatter = 121001;
    enum { LeaguePlayDesc = 8 };

    using Tutorial_Lineup::Tutorial_Lineup;

  protected:
    std::shared_ptr<PlayerBase> NewCard() const override;
    std::shared_ptr<PlayerBase> LineupCard() const override;
    void LastAction() override;
};
