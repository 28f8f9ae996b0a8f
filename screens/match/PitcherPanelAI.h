#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RandomStream.h"
#include "engine/Vector3.h"

class MatchPitcherUI;
namespace Match {
class PitchingGaugeInfo;
}

// A computer player on the fielding side that pitches through the pitching panel as a person
// would, with the host's finger: it puts the finger on the stick, points at one of the laid-out
// suggestions, holds until the ready phase is over and lifts the finger when the pitching gauge
// comes nearest a rate inside the area of a grade it drew, as the computer pitcher draws his
// grade. Its draws come from a stream of its own, so it leaves the match's random sequence to the
// match. Added to the panel's object; it acts only while the panel's stick takes input.
class PitcherPanelAI : public engine::Component {
  public:
    enum class Step { Idle, Pressed, Pointing, Released };

    void Update() override;

    // The panel played; null detaches the player.
    void SetPanel(MatchPitcherUI* panel);
    void Seed(uint32_t seed) { random.InitState(seed); }

    Step step = Step::Idle;
    float targetRate = 0.0f;
    int pitchesThrown = 0;

  private:
    // The screen point inside the knob range in the direction's middle.
    engine::Vector2 PointFor(int direction) const;
    bool ChooseSlot();
    // A gauge rate inside the area of a grade drawn by the computer pitcher's percentages, on
    // either side of the centre.
    float TargetRate(const Match::PitchingGaugeInfo* info);

    engine::Handle<MatchPitcherUI> panel_;
    engine::RandomStream random;
    engine::Vector2 pressAt, pointAt;
    float lastRate_ = 0.0f;
};
