/*
 * Draws one stat as a slider, a number and a colour, and keeps a tooltip for it. Apply updates the
 * bar first and then the tooltip text, which is built from the stat's name, its value and a
 * description looked up by stat type. The two static lookups share the same valid range, 0 to
 * P_Mental.
 */
#include "screens/management/AutoSliderItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "tables/GameGlobal.h"
#include "tables/StatColorTBL.h"
#include "tables/StatUnit.h"
#include "ui/UIUtil.h"

void AutoSliderItemUI::Awake() {
    RegisterMethod("OnShowToolTip", [this] { OnShowToolTip(); });
}

void AutoSliderItemUI::Apply(int statType, const std::string& title, int statValue) {
    SetStat(statType, statValue);
    SetToolTip(statType, title, statValue);
}

void AutoSliderItemUI::SetToolTip(int statType, const std::string& title, int statValue) {
    const std::string text = Manage::Utility::GetStringFormat(
        901188, title, statValue, Manage::Utility::GetString(SetTooltipDesc(statType)));
    if (ToolTipUI* tip = uiTooltip.get()) {
        tip->Adjust(text, anchor);
        return;
    }
    uiTooltip = ToolTipUI::Init(toolRoot.get(), text, anchor, true, 23);
}

void AutoSliderItemUI::OnShowToolTip() {
    // Until the first Apply has made the tooltip, a press does nothing.
    if (ToolTipUI* tip = uiTooltip.get()) tip->Active();
}

// The stat type plays no part here: range and colour depend on the value alone, so equal values
// look the same for different stats.
void AutoSliderItemUI::SetStat(int, int statValue) {
    if (engine::Slider* slider = slider_Stat.get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(static_cast<float>(GameGlobal::Inst().maxStatusLimit()));
        slider->SetValue(static_cast<float>(statValue));
    }
    // A value without a colour row leaves the image in the colour it had.
    if (const StatColorData* row = StatColorTBL::GetData(statValue))
        if (engine::Image* image = img_Stat.get()) image->SetColor({row->r, row->g, row->b, 1.0f});
    UIUtil::SetText(label_Value.get(), std::to_string(statValue));
}

std::string AutoSliderItemUI::GetStatString(int stat) {
    if (stat < 0 || stat > static_cast<int>(PlayerStat::P_Mental)) return {};
    // The ids follow the order of PlayerStat, so stat 3 gives 901171; reordering the enum would
    // shift the names.
    return Manage::Utility::GetString(901168 + stat);
}

int AutoSliderItemUI::SetTooltipDesc(int statType) {
    // These ids do not run in stat order, hence a table: stat 4 gives 901096 and stat 6 gives
    // 901095. It needs one entry for each stat up to P_Mental, because the range test below relies
    // on that.
    constexpr int descriptions[] = {901191, 901092, 901093, 901094, 901096, 901097, 901095, 901098, 901190};
    if (statType < 0 || statType > static_cast<int>(PlayerStat::P_Mental)) return 0;
    return descriptions[statType];
}

void AutoSliderItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("img_Stat", img_Stat);
    v.Ref("slider_Stat", slider_Stat);
    v.Ref("label_Value", label_Value);
    v.Ref("toolRoot", toolRoot);
    v.Enum("anchor", anchor, ToolTipUI::AlignTypeNames);
}
