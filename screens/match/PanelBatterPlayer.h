#pragma once
#include <vector>

#include "engine/Component.h"
#include "match/situation/GameStateType.h"

class MatchBatterUI;

// A computer player for the user's batting side that bats through the batter's panel as a player
// would: at each pitch it makes the computer batter's choice (the area looked for, whether to
// swing, the timing grade and whether early), then taps that area of the batting control once the
// batting gauge comes nearest a value of that grade on that side, so the swing reaches the match
// through the panel with the timing of the tap.
class PanelBatterPlayer : public engine::Component {
  public:
    engine::Handle<MatchBatterUI> batterUI;
    // Swings tapped so far.
    int swings = 0;

    // The gauge value a tap aims at for the grade: the middle of its band of the timing windows,
    // early (above the centre) when pulled; a failed grade aims past the widest window.
    static float TargetGauge(float centerRate, const std::vector<float>& areaRate, int grade, bool pull);

  protected:
    void Update() override;

  private:
    GameStateType state_ = GameStateType::None;
    bool aiming_ = false;
    bool above_ = false;
    float target_ = 0.0f;
    float lastGauge_ = 0.0f;
};
