#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RandomStream.h"
#include "engine/Vector3.h"

class MatchPitcherUI;

// A computer player on the fielding side that pitches through the pitching panel as a person
// would, with the host's finger: it puts the finger on the stick, points at one of the laid-out
// suggestions, holds until the ready phase is over and lifts the finger when the pitching gauge
// reaches a rate it drew. Its draws come from a stream of its own, so it leaves the match's
// random sequence to the match. Added to the panel's object; it acts only while the panel's stick
// takes input.
class PitcherPanelAI : public engine::Component {
  public:
    enum class Step { Idle, Pressed, Pointing, Released };

    void Update() override;

    // The panel played; null detaches the player.
    void SetPanel(MatchPitcherUI* panel);
    void Seed(uint32_t seed) { random.InitState(seed); }

    // The widest miss of the gauge's centre it aims for, as a share of the gauge.
    float aimSpread = 0.2f;
    Step step = Step::Idle;
    float targetRate = 0.0f;
    int pitchesThrown = 0;

  private:
    // The screen point inside the knob range in the direction's middle.
    engine::Vector2 PointFor(int direction) const;
    bool ChooseSlot();

    engine::Handle<MatchPitcherUI> panel_;
    engine::RandomStream random;
    engine::Vector2 pressAt, pointAt;
};
