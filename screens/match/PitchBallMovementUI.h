#pragma once
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PitchBallAnimationUI;
struct PlayerPitchStat;
namespace engine {
class Transform;
}

// A suggestion's ball icon: the pitch type's spinning ball and arrows for its break (turned to
// the break's direction, more of them the more the pitch moves).
class PitchBallMovementUI : public UIBase, public engine::Authored {
  public:
    void Init() override {}
    void Clear() override;
    void Apply(const PlayerPitchStat& stat);
    void SetPitchBallAni(const PlayerPitchStat& stat);
    // For a turn of 1 to 8 the arrows point 315 - 45 x turn degrees about the screen axis; arrow i
    // shows while i is below the movement band's count.
    void SetArrow(const PlayerPitchStat& stat);

    engine::Handle<PitchBallAnimationUI> uiBallAni;
    engine::Handle<engine::Transform> root_Arrow;
    std::vector<engine::Handle<engine::GameObject>> sprite_Arrow;

    void Fields(engine::FieldVisitor& v) override;
};
