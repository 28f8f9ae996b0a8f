#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine
struct SkillFXData;

// One skill effect on screen: the effect's template under this holder, shown for the length of
// its animation clip and then rewound and hidden. The holder stays where it was spawned and is
// shown again for the same effect.
class SkillEffectFX : public engine::Component {
  public:
    static constexpr std::string_view path = "Effect/Skill";
    // Without a clip an effect shows this long.
    static constexpr float kDefaultSeconds = 1.0f;

    // Puts the row's effect under the holder and shows it; false, with "[FX] Not exist :
    // path(..), fxName(..)", when the effect has no template.
    bool Apply(const SkillFXData& row);
    // Shows the effect again from its start.
    void Adjust();
    // Ends the effect at once: rewound, stopped and hidden.
    void Finish();
    // Over the whole parent, unrotated.
    static void StretchOver(engine::GameObject* go);
    // Seconds the effect shows: its clip's length.
    float length() const { return length_; }

    std::string fxName;
    engine::Handle<engine::Animation> ani;

  private:
    void StartTimer();
    void Rewind();

    float length_ = kDefaultSeconds;
};
