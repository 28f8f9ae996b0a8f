#pragma once
#include <optional>

#include "engine/Authored.h"
#include "tables/PlayerPitchStat.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

// The tooltip of one pitch of the detail stats: its name, control and power gauges with the next
// level's values as second layers, and the three values with their gains, the velocity in the
// unit of the mph setting.
class DetailBallStatTooltipUI : public UIBase, public engine::Authored {
  public:
    void Apply(const PlayerPitchStat& data, int strID);
    // The next level's stat of the pitch: its gauges and the gain texts.
    void SetLevelupPlus(const PlayerPitchStat& data);

    PlayerPitchStat pitchStat;
    engine::Handle<engine::Text> label_ballKind, label_Control, label_Power, label_Velocity;
    engine::Handle<engine::Image> sprite_BG;
    engine::Handle<engine::Slider> slider_Control, slider_Power, slider_LevelupControl, slider_LevelupPower;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void SetLabel(const std::optional<PlayerPitchStat>& next);
};
