#pragma once
#include <functional>

#include "engine/Authored.h"
#include "match/sim/core/CustomTimer.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class GradientEffect;
class Image;
class Text;
}  // namespace engine

// The decision countdown of a pitch with its reroll button: when the time runs out the ready phase
// is over (onSelectNext); the button asks once per pitch for new suggestions (onReroll).
class PitcherRerollUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    // Shown with a full countdown; after a reroll without the button.
    void Apply(bool isReroll);
    void SetLimitTime(float seconds) { actionLimitTime = seconds; }
    void SetGroupActive(bool value);
    void SetRerollActive();
    // The colour, the last-seconds number and the gauge of t seconds left.
    void SetTimer(float t);
    void SetTimerColor(float t);
    void SetTimerTime(float t);
    void SetGauge(float t);
    void OnUpdate();
    void Reset();
    void OnClickReroll();

    std::function<void()> onSelectNext, onReroll;
    engine::Handle<engine::GameObject> buttonGroup, gaugeGroup, timerGroup;
    engine::Handle<engine::Button> button_Reroll;
    engine::Handle<engine::Image> image_Gauge;
    engine::Handle<engine::GradientEffect> uiGradient;
    engine::Handle<engine::Text> label_Time, label_Reroll;
    CustomTimer timer;
    float actionLimitTime = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
};
