#pragma once
#include <functional>
#include <optional>

#include "engine/Authored.h"
#include "match/sim/core/CustomTimer.h"
#include "match/situation/PitchingPredictionData.h"
#include "ui/UIBase.h"

class PitchBallMovementUI;

namespace engine {
class Image;
class Outline;
class Slider;
class Text;
}  // namespace engine

// The ready gauge: it shows the pointed pitch and fills while the stick is held; when full the
// ready phase is over (onSelectNext). Pointing at another pitch keeps the time gathered.
class PitcherSelectSlotUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    // A present suggestion shows the panel and starts (or goes on) filling.
    void Apply(const Match::PitchingPredictionData* data);
    void OnReadyGauge(const Match::PitchingPredictionData* data) { Apply(data); }
    void SetGauge(float time);
    void OnUpdate();
    // Hidden, not filling, the time back to 0.
    void Reset();
    void UpdatePosition() {}

    std::function<void()> onSelectNext;
    engine::Handle<engine::Image> sprite_BG, sprite_SelGauge;
    engine::Handle<engine::Text> label_PitchDesc, label_PitchType, label_Velocity;
    engine::Handle<engine::Slider> slider_Gauge;
    engine::Handle<engine::Outline> outline_Velocity;
    engine::Handle<PitchBallMovementUI> ballUI;
    std::optional<Match::PitchingPredictionData> predictionData;
    CustomTimer timer;
    float fullTime = 0.0f;
    bool isUpdate = false;

    void Fields(engine::FieldVisitor& v) override;
};
