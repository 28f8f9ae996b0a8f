/*
 * Shows one stat of a card as a slider, with a second layer for the next level and a tooltip. The
 * item's type picks the stat, the texts and the tooltip's side. Apply computes the gain before it
 * writes the tooltip, since the tooltip text contains it. The tooltip is made during Apply, and a
 * click only shows it.
 */
#include "ui/PlayerDetailSliderItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/PlayerLevelData.h"
#include "ui/StatGauge.h"
#include "ui/ToolTipUI.h"
#include "ui/UIUtil.h"

namespace {

using Type = PlayerDetailSliderItemUI::DetailStatItemType;
using Align = ToolTipUI::AlignType;

// String ids; 0 means no text and yields an empty string, not a lookup.
struct SliderText {
    int name;
    int format;
    int desc;
};

// By type: the name, the tooltip's format and description (0: none).
constexpr std::array<SliderText, 8> kTexts{{
    {901058, 901088, 901095},
    {901067, 901085, 901092},
    {901065, 901086, 901093},
    {901066, 901087, 901094},
    {0, 0, 0},
    {901059, 901089, 901096},
    {901060, 901090, 901097},
    {901061, 901091, 901098},
}};

constexpr float kFit = 23.0f;

// Defense and Stamina open to different sides for pitchers and batters; the other types ignore the
// flag.
Align TooltipAlign(Type type, bool pitcher) {
    switch (type) {
        case Type::Speed:
        case Type::Throw:
            return Align::UpCenter;
        case Type::Defense:
            return pitcher ? Align::UpRight : Align::UpLeft;
        case Type::Stamina:
            return pitcher ? Align::UpCenter : Align::UpRight;
        default:
            return Align::UpRight;
    }
}

// The member pointer picks the column, so one function serves name, format and desc. Max has no
// row and gets 0, the same mark as a type without texts.
int Text(Type type, int SliderText::*member) {
    return type == Type::Max ? 0 : kTexts[static_cast<size_t>(type)].*member;
}

}  // namespace

void PlayerDetailSliderItemUI::Awake() {
    RegisterMethod("OnShowToolTip", [this] { OnShowToolTip(); });
}

int PlayerDetailSliderItemUI::GetStatValue(const PlayerBase* pBase) const {
    if (!pBase) return 0;
    switch (type) {
        case Type::Speed: {
            const PlayerLevelData* level = pBase->levelData();
            // A pitcher's speed is read straight from the level data, and is 0 when there is none;
            // a batter's comes through GetStat.
            const int speed =
                pBase->isPitcher()
                    ? (level ? level->detailStats[static_cast<size_t>(PlayerDetailStat::R_Speed)] : 0)
                    : pBase->GetStat(PlayerDetailStat::R_Speed);
            // For batters, the mean of speed and sense in integer division, which drops the half:
            // 70 and 65 give 67.
            return pBase->isPitcher() ? speed : (speed + pBase->GetStat(PlayerStat::R_Sense)) / 2;
        }
        case Type::Power:
            return pBase->GetStat(PlayerStat::B_Power);
        case Type::BattingEye:
            return pBase->GetStat(PlayerStat::B_BattingEye);
        case Type::Catcher:
            return pBase->GetStat(PlayerStat::B_Catcher);
        case Type::Defense:
            return pBase->GetStat(PlayerStat::D_Defense);
        case Type::Throw:
            return pBase->GetStat(PlayerStat::D_Throw);
        case Type::Stamina:
            return pBase->GetStat(PlayerStat::R_Stamina);
        // A type without a stat shows an empty bar instead of failing.
        default:
            return 0;
    }
}

void PlayerDetailSliderItemUI::Apply(const std::shared_ptr<PlayerBase>& pBase, bool w) {
    if (!pBase) return;
    // Cleared before SetLevelupStat, which has two early returns that leave it alone. Without this
    // the tooltip could quote the last card's gain.
    levelupResult = 0;
    playerBase = pBase;
    const int nameID = Text(type, &SliderText::name);
    UIUtil::SetText(label_Name.get(), nameID ? Manage::Utility::GetString(nameID) : std::string());
    const int value = GetStatValue(pBase.get());
    if (engine::Slider* bar = slider.get()) {
        // The range is set before the value, so the value is placed on this scale and not on
        // whatever the template had.
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(StatGauge::maxStatusLimit());
        bar->SetValue(static_cast<float>(value));
    }
    // Must come before SetTooltip, which reads levelupResult.
    SetLevelupStat();
    if (engine::Image* bar = img_StatBar.get()) bar->SetColor(StatGauge::BarColor(value));
    SetTooltip(w);
}

void PlayerDetailSliderItemUI::SetLevelupStat() {
    engine::Image* layer = img_Levelup.get();
    // A template without the layer is logged with the object's name. The gain then stays 0, and
    // Apply still goes on to the bar colour and the tooltip.
    if (!layer) {
        engine::Log::Error("=================== Name {0} ==============", gameObject()->name());
        return;
    }
    if (!Manage::Utility::IsLevelup(playerBase.get(), true)) {
        // Emptied explicitly, or a reused item would keep the previous card's fill.
        layer->SetFillAmount(0.0f);
        return;
    }
    std::shared_ptr<PlayerBase> next = StatGauge::NextLevel(playerBase.get());
    const int nextValue = GetStatValue(next.get());
    // Filled up to the whole next value, not just the gain, as a share of the slider's maximum. If
    // the limit were 120, a next value of 66 would fill 0.55, and the stretch beyond the slider's
    // own value would be the gain.
    layer->SetFillAmount(static_cast<float>(nextValue) / StatGauge::maxStatusLimit());
    levelupResult = nextValue - GetStatValue(playerBase.get());
}

// A type whose format is 0 still gets a tooltip, with an empty text.
void PlayerDetailSliderItemUI::SetTooltip(bool w) {
    const int format = Text(type, &SliderText::format);
    const std::string text =
        format ? Manage::Utility::GetStringFormat(format, GetStatValue(playerBase.get()),
                                                  StatGauge::GainText(levelupResult),
                                                  Manage::Utility::GetString(Text(type, &SliderText::desc)))
               : std::string();
    const Align align = TooltipAlign(type, playerBase && playerBase->isPitcher());
    // A tooltip from an earlier Apply is rewritten in place. The world flag w counts only when one
    // is made, so a changed flag takes effect once OnDisable has dropped the old tooltip.
    if (ToolTipUI* tip = uiTooltip.get())
        tip->Adjust(text, align);
    else
        uiTooltip = ToolTipUI::Init(tooltipRoot.get(), text, align, w, kFit);
}

void PlayerDetailSliderItemUI::OnShowToolTip() {
    // Does nothing without a tooltip, which is the case before the first Apply and after OnDisable
    // until Apply runs again.
    if (ToolTipUI* tip = uiTooltip.get()) tip->Active();
}

void PlayerDetailSliderItemUI::OnDisable() {
    if (ToolTipUI* tip = uiTooltip.get()) tip->Destory();
    // Cleared so that the next Apply makes a new tooltip and does not adjust the destroyed one.
    uiTooltip = nullptr;
}

void PlayerDetailSliderItemUI::Fields(engine::FieldVisitor& v) {
    // Bound under "sliderType", not under the member's name.
    v.Enum("sliderType", type, DetailStatItemTypeNames);
    v.Ref("slider", slider);
    v.Ref("img_Levelup", img_Levelup);
    v.Ref("img_StatBar", img_StatBar);
    v.Ref("label_Name", label_Name);
    v.Ref("tooltipRoot", tooltipRoot);
}
