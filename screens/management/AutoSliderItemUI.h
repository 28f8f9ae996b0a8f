#pragma once
#include <string>

#include "engine/Authored.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// One stat bar of a wizard candidate: the value against the game's stat limit, coloured by the
// stat colour table, and a tooltip with the stat's name, value and description that a press on
// the bar shows ("OnShowToolTip").
class AutoSliderItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(int statType, const std::string& title, int statValue);
    void SetStat(int statType, int statValue);
    // Makes the tooltip on first use; later only its text and side change.
    void SetToolTip(int statType, const std::string& title, int statValue);
    void OnShowToolTip();
    // Text 901168 to 901176 for B_Contact to P_Mental; empty otherwise.
    static std::string GetStatString(int stat);
    // The stat's description text id (0 for a stat outside the table).
    static int SetTooltipDesc(int statType);

    engine::Handle<engine::Image> img_Stat;
    engine::Handle<engine::Slider> slider_Stat;
    engine::Handle<engine::Text> label_Value;
    engine::Handle<engine::GameObject> toolRoot;
    ToolTipUI::AlignType anchor = ToolTipUI::AlignType::UpLeft;
    engine::Handle<ToolTipUI> uiTooltip;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
