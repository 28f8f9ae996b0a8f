#pragma once
#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "match/flow/PitchingSetInfo.h"
#include "ui/UIBase.h"

class AtlasImage;
class MatchStrikeZoneUI;
class StrikeZone3D;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The chosen pitch's numbers for the fielding user: name, control and ball power, and after the
// release the grade with the numbers and the speed as the grade scales them; the small zone and
// the stadium's zone mark the pitch's area, its grade and, at a hit, the area swung at.
class PitcherPitchInfoUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Init() override;
    // The chosen pitch's name and plain numbers.
    void Apply(const Match::Pitching::SetInfo& info);
    // The stored grade: the numbers and speed scaled by its release row, the grade's text image.
    void ApplyTiming(const Match::Pitching::SetInfo& info);
    void SetPitchStat(int control, int power);
    void SetPitchType(int pitchTID);
    void SetVelocity(int velocity);
    void SetActiveUI(bool value);
    // Colour 203 after the release, 10 before.
    void SetPitchStatColor(bool isTiming);
    void SetTimingResult(int grade);
    // Hidden with the grade and speed, numbers in the plain colour, the small zone cleared.
    void Reset();

    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    engine::Handle<engine::Image> sprite_Timing;
    engine::Handle<engine::Text> label_Velocity, label_Control, label_Power, label_ControlVal, label_PowerVal,
        label_PitchType;
    engine::Handle<AtlasImage> textAtlas;
    engine::Handle<MatchStrikeZoneUI> strikeZone2DUI;
    // The stadium's zone, given by the pitching panel; none in a park without one.
    engine::Handle<StrikeZone3D> strikeZone3D;

    void Fields(engine::FieldVisitor& v) override;
};
