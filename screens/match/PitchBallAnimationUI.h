#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

struct PlayerDefinePitch;
namespace engine {
class Transform;
}

// The spinning ball of a pitch type: the pitch definition's ball animation ("UI/GamePlay/Ball/"
// and its name) under the root, the root turned to the pitcher's or the batter's view and
// mirrored for a left-handed pitch.
class PitchBallAnimationUI : public UIBase, public engine::Authored {
  public:
    void Apply(int pitchTID);
    void Apply(const PlayerDefinePitch* pitch);
    // Any earlier ball goes; a definition's animation is made under the root when it exists.
    void Create(const PlayerDefinePitch* pitch);
    // (x, y, 0) degrees: x 180 from the pitcher's side else 0, y = x + 180 for a left-handed pitch.
    void SetRotation(const PlayerDefinePitch* pitch);

    engine::Handle<engine::Transform> root;
    bool isPitcher = false;
    engine::Handle<engine::GameObject> goPitchBall;

    void Fields(engine::FieldVisitor& v) override;
};
