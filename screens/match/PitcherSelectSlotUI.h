#pragma once
#include <functional>
#include <optional>

#include "engine/templates/Authored.h"
#include "match/core/PitchingPredictionData.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

// The ready panel of the pitch selection: the chosen pitch with a gauge that fills while the stick
// holds it; once full the ready phase is over. Moving to another slot keeps the time gathered.
class PitcherSelectSlotUI : public UIBase, public engine::Authored {
  public:
    // The gauge's full time from the in-match table; the heading.
    void Init() override;
    void Apply(const std::optional<Match::PitchingPredictionData>& data);
    void OnReadyGauge(const std::optional<Match::PitchingPredictionData>& data) { Apply(data); }
    void SetGauge(float time);
    // While shown and filling: the gauge follows the frame's time, then fires onSelectNext.
    void OnUpdate();
    // Hidden, not filling, the time back at 0.
    void Reset();

    std::function<void()> onSelectNext;
    engine::Handle<engine::Image> sprite_BG, sprite_SelGauge;
    engine::Handle<engine::Text> label_PitchDesc, label_PitchType, label_Velocity;
    engine::Handle<engine::Slider> slider_Gauge;
    std::optional<Match::PitchingPredictionData> predictionData;
    float timer = 0.0f;
    float fullTime = 0.0f;
    bool isUpdate = false;

    void Fields(engine::FieldVisitor& v) override;
};
