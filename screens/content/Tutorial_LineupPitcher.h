#pragma once
#include "screens/content/Tutorial_Lineup.h"

// The pitcher-lineup tutorial: the new pitcher 111003 replaces the starting pitcher; on entering
// its last step the level-up tutorial is saved, and the tap there hands over to it.
class Tutorial_LineupPitcher : public Tutorial_Lineup {
  public:
    static constexpr int kPitcher = 111003;

    using Tutorial_Lineup::Tutorial_Lineup;
    // Shows the overlay's box after each step change.
    void PlayStep(int step, bool force) override;
    void OnStart() override;
    void OnEnd() override;

  protected:
    std::shared_ptr<PlayerBase> NewCard() const override;
    std::shared_ptr<PlayerBase> LineupCard() const override;
    void LastAction() override;
};
