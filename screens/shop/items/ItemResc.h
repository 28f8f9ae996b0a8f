#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

// The behaviour on every item icon object: its idle, opening and shaking looks, and the scale
// the icon is shown at. Entering the opening look starts a wait of fOpenTime seconds, after which
// onOpenComplete runs.
class ItemResc : public engine::Component, public engine::Authored {
  public:
    enum class RescScale {
        original = 0,
        down_09 = 1,
        down_08 = 2,
        down_07 = 3,
        down_065 = 4,
        down_06 = 5,
        down_05 = 6,
        down_04 = 7,
        down_03 = 8,
        down_02 = 9,
        up_20 = 10,
        up_15 = 11,
    };
    enum class RescState { idel = 0, opening = 1 };

    // The uniform scale of each RescScale; 1 for any other value.
    static float ScaleOf(RescScale scale);

    void Apply(RescScale value, RescState newState) {
        scale = value;
        state = newState;
    }
    // The scale on the object; only the look of the state shown; the shake hidden.
    void ApplyResc();
    void UpdateState(RescState newState);
    // Shows the shaking look (its animation played from the start) or hides it.
    void Shake(bool active);
    void OnOpenComplete();
    bool hasOpeningLook() const { return static_cast<bool>(goOPENING); }

    std::function<void()> onOpenComplete;
    RescState state = RescState::idel;
    RescScale scale = RescScale::original;
    float fOpenTime = 0.5f;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Start() override { ApplyResc(); }

  private:
    engine::Handle<engine::GameObject> goIDEL, goOPENING, goShake;
};
