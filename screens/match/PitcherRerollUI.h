#pragma once
#include <functional>

#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The pitch selection's reroll button and its decision countdown: once the time is up the
// choice is over; the last three seconds are counted out.
class PitcherRerollUI : public UIBase, public engine::Authored {
  public:
    // The countdown's length from the in-match table.
    void Init() override;
    // Shown with a full gauge; after a reroll without the button.
    void Apply(bool isReroll);
    void SetLimitTime(float seconds) { actionLimitTime = seconds; }
    void SetGroupActive(bool flag);
    void SetRerollActive();
    void SetTimer(float left);
    // The gauge's colour by the share of the time left: 301 in its last 3/13, 103 to 9/13, 101
    // before.
    void SetTimerColor(float left);
    // 3, 2, 1 in the last three seconds.
    void SetTimerTime(float left);
    void SetGauge(float left);
    void OnUpdate();
    void Reset();
    void OnClickReroll();

    // The colour of the gauge for the time left.
    int TimerColor(float left) const;

    std::function<void()> onSelectNext, onReroll;
    engine::Handle<engine::GameObject> buttonGroup, gaugeGroup, timerGroup;
    engine::Handle<engine::Image> image_Gauge;
    engine::Handle<engine::Text> label_Time;
    float timer = 0.0f;
    float actionLimitTime = 0.0f;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
