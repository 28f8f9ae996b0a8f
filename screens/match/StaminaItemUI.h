#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

enum class E_PLAYER_POSITION;

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
namespace Match {
class Player;
}

// A player's stamina tag that can follow him on the screen: his level, name and card grade's
// colour, and his stamina as a share that drains by his per-second cost at each refresh.
class StaminaItemUI : public UIBase, public engine::Authored {
  public:
    void Init() override {}
    void Clear() override;
    // Nothing without a player; the bar starts hidden.
    void Apply(const Match::Player* p);
    // The share shown in text and on the bar; 0 once the stamina is gone.
    void SetStamina();
    void SetSliderActive(bool value);
    // One drain of the per-second cost; none once the stamina is gone.
    void RefreshStamina();
    // Over the player's head on the screen.
    void RefreshPosition();
    void SetPosition(E_PLAYER_POSITION at) { position = at; }

    engine::Handle<engine::Slider> slider_Stamina;
    engine::Handle<engine::Text> label_StaminaRate, label_Level, label_Name;
    engine::Handle<engine::Image> img_GradeBG;
    // Match players live as long as the match's panels.
    const Match::Player* player = nullptr;
    float stamina = 0.0f, maxStamina = 0.0f, consumeStamina = 0.0f;
    E_PLAYER_POSITION position{};  // ePP_NONE

    void Fields(engine::FieldVisitor& v) override;
};
