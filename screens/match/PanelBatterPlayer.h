#pragma once
#include "engine/Component.h"
#include "match/core/GameStateType.h"

class MatchBatterUI;

// A computer player for the user's batting side that bats through the batter's panel as a player
// would: at each pitch it makes the computer batter's choice (the area looked for, whether to
// swing and how deep), then taps that area of the batting control at the moment the swing is due,
// so the swing reaches the match through the panel with the timing of the tap.
class PanelBatterPlayer : public engine::Component {
  public:
    engine::Handle<MatchBatterUI> batterUI;
    // Swings tapped so far.
    int swings = 0;

  protected:
    void Update() override;

  private:
    GameStateType state_ = GameStateType::None;
};
