#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/templates/Authored.h"
#include "match/ball/BattingTypes.h"
#include "match/core/PitchingPredictionData.h"
#include "ui/StickDirections.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One slot of the pitch selection panel: a suggested pitch of its area with its name and speed,
// highlighted while the stick points at it.
class PitcherSlotItemUI : public UIBase, public engine::Authored {
  public:
    static constexpr std::array<std::string_view, 5> AreaNames{"pitchArea_1", "pitchArea_2", "pitchArea_3",
                                                               "pitchArea_4", "Max"};

    // No suggestion, no direction yet.
    void Init() override;
    // Suggestion dropped, highlight off, hidden.
    void Clear() override;
    void Apply(const Match::PitchingPredictionData& data);
    void SetSelect(bool flag);
    void SetStickDirection(StickDirections dir) { direction = dir; }

    // Fills the name, speed and background of a suggestion; shared with the ready panel.
    static void Show(const Match::PitchingPredictionData& data, engine::Image* background, engine::Text* name,
                     engine::Text* speed);

    engine::Handle<engine::Image> sprite_BG;
    engine::Handle<engine::Text> label_PitchType, label_Velocity;
    engine::Handle<engine::GameObject> sprite_Select;
    PitchDirectionType pitchDirType = PitchDirectionType::Max;
    StickDirections direction = StickDirections::None;
    std::optional<Match::PitchingPredictionData> predictData;

    void Fields(engine::FieldVisitor& v) override;
};
