#pragma once
#include <memory>

#include "engine/Authored.h"
#include "tables/PlayerPitchStat.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One pitch of a pitcher's detail stats: control and power as two half-gauges (each image fills
// from 0.145 at 0 to 0.361 at the status limit), the next level's values as second layers, a
// mark for a pitch the next level adds, and the pitch's tooltip.
class PlayerDetailStatusItemUI : public UIBase, public engine::Authored {
  public:
    static constexpr float difference = 0.216f;
    static constexpr float min = 0.145f;

    // The pitch's name is text strID in the current language; w and type place the tooltip.
    void Apply(const PlayerPitchStat& data, int strID, bool w, ToolTipUI::AlignType type);
    static float GetCalcu(int stat);
    void SetNewBallStatGroup(bool isActive);
    void SetLevelupGauge(const PlayerPitchStat& levelStat);
    void ToolTipAdjust(ToolTipUI::AlignType type);
    void OnPointerDown();

    PlayerPitchStat pitchStat;
    float levelupControl = 0.0f;
    float levelupPower = 0.0f;
    int pitchStrID = 0;
    engine::Handle<engine::Image> img_Left, img_levelupLeft, img_Right, img_levelupRight;
    engine::Handle<engine::GameObject> levelupGroup, goTooltipRoot;
    engine::Handle<engine::Text> label_Ball;
    engine::Handle<ToolTipUI> uiToolTip;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void SetToolTip(bool w, ToolTipUI::AlignType type);
};
