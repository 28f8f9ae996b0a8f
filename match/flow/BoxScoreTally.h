#pragma once
#include <map>
#include <utility>

#include "match/situation/GameStateType.h"

class GameManager;

namespace Match {

class GameInfo;
struct MatchReport;

// What the box score needs but no record keeps: each pitcher's batters faced and strikes, and each
// side's runners left on base when each of its halves ended. Follows one match frame by frame.
class BoxScoreTally {
  public:
    // Called after every frame: every pitch ends in a turn end, which is counted once.
    void Observe(const GameManager& gm);
    // Writes the counts into the report of the same match.
    void Fill(MatchReport& report) const;
    // The runners still on base as the play ends, the batter among them once he has reached.
    static int RunnersLeft();
    // Whether the play just ended ends its half: the third out, or the run that ends the match.
    static bool EndsHalf(const GameInfo& info);

  private:
    // A pitcher by his side (true for home) and card: two clubs may field the same card.
    using PitcherKey = std::pair<bool, int>;

    GameStateType lastState = GameStateType::None;
    std::map<PitcherKey, int> battersFaced;
    std::map<PitcherKey, int> strikes;
    int awayLOB = 0;
    int homeLOB = 0;
};

}  // namespace Match
