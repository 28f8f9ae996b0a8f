#pragma once
#include <optional>
#include <string>

#include "engine/Authored.h"
#include "match/situation/BattingTypes.h"
#include "match/situation/PitchingPredictionData.h"
#include "ui/Joystick_N.h"
#include "ui/UIBase.h"

class PitchBallMovementUI;

namespace engine {
class Image;
class Outline;
class Text;
}  // namespace engine

// One slot of the pitch selection around the stick: a suggestion of its strike-zone area with the
// pitch's name and shown speed, highlighted while the stick points at it.
class PitcherSlotItemUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;
    // Shows the suggestion (strike or ball background, name, speed).
    void Apply(const Match::PitchingPredictionData& data);
    void SetSelect(bool value);
    void SetStickDirection(StickDirections value) { direction = value; }
    bool hasData() const { return predictData.has_value(); }

    // The look a slot and the ready panel share: the background by strike or ball, the pitch's
    // name, its speed (in the speed unit of the settings) outlined by how fast it is.
    static void ShowPitch(const Match::PitchingPredictionData& data, engine::Image* bg, engine::Text* type,
                          engine::Text* velocity, engine::Outline* outline, PitchBallMovementUI* ball);
    // The pitch's name and speed as a slot shows them, on one line.
    static std::string Caption(const Match::PitchingPredictionData& data);
    // The speed as the settings show it: km/h, or miles per hour rounded half away from zero.
    static int ShownSpeed(int kmh);

    engine::Handle<engine::Image> sprite_BG;
    engine::Handle<engine::Text> label_PitchType, label_Velocity;
    engine::Handle<engine::GameObject> sprite_Select;
    engine::Handle<engine::Outline> outline_Velocity;
    engine::Handle<PitchBallMovementUI> ballUI;
    PitchDirectionType pitchDirType = PitchDirectionType::Max;
    StickDirections direction = StickDirections::None;
    std::optional<Match::PitchingPredictionData> predictData;

    void Fields(engine::FieldVisitor& v) override;
};
