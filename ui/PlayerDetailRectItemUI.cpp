/*
 * Shows one strike-zone corner's value for a batter and the gain of the next level. Apply stores
 * the card and its flags, drops the old tooltip, then draws value and gain; the tooltip is built
 * from that stored state only when it is first asked for. CalcStat serves the bar, the gain and
 * the tooltip alike, so the three agree.
 */
#include "ui/PlayerDetailRectItemUI.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/StatGauge.h"
#include "ui/ToolTipUI.h"
#include "ui/UIUtil.h"

namespace {

// The format takes three arguments in this order: value, gain text, and the text of desc.
struct CornerTip {
    int format;
    int desc;
    ToolTipUI::AlignType align;
};

// By corner: the fastball's tooltip, then the breaking ball's.
constexpr std::array<std::array<CornerTip, 2>, 4> kTips{{
    {{{901069, 901077, ToolTipUI::AlignType::UpRight}, {901070, 901078, ToolTipUI::AlignType::UpCenter}}},
    {{{901071, 901079, ToolTipUI::AlignType::UpCenter}, {901072, 901080, ToolTipUI::AlignType::UpLeft}}},
    {{{901073, 901081, ToolTipUI::AlignType::DownRight}, {901074, 901082, ToolTipUI::AlignType::DownCenter}}},
    {{{901075, 901083, ToolTipUI::AlignType::DownCenter}, {901076, 901084, ToolTipUI::AlignType::DownLeft}}},
}};

// Handed unchanged to ToolTipUI::Init for each corner.
constexpr float kFit = 23.0f;

PlayerDetailStat CornerStat(PlayerDetailRectItemUI::DetailCource type) {
    switch (type) {
        case PlayerDetailRectItemUI::DetailCource::CourceLT:
            return PlayerDetailStat::B_CourceLT;
        case PlayerDetailRectItemUI::DetailCource::CourceRT:
            return PlayerDetailStat::B_CourceRT;
        case PlayerDetailRectItemUI::DetailCource::CourceLB:
            return PlayerDetailStat::B_CourceLB;
        // Stands for CourceRB. Max would land here too, but CalcStat returns before asking for it.
        default:
            return PlayerDetailStat::B_CourceRB;
    }
}

}  // namespace

void PlayerDetailRectItemUI::Awake() {
    RegisterMethod("OnShowToolTip", [this] { OnShowToolTip(); });
}

int PlayerDetailRectItemUI::CalcStat(bool fast, const PlayerBase* pBase) const {
    if (!pBase || type == DetailCource::Max) return 0;
    const int kind = pBase->GetStat(fast ? PlayerDetailStat::B_FastBall : PlayerDetailStat::B_BreakingBall);
    // The sum is halved as a float so that the half survives until rounding: 71 and 60 give 65.5,
    // shown as 66, where integer division would give 65.
    return static_cast<int>(std::round(static_cast<float>(kind + pBase->GetStat(CornerStat(type))) * 0.5f));
}

void PlayerDetailRectItemUI::Apply(const std::shared_ptr<PlayerBase>& pBase, bool f, bool w) {
    if (!pBase) return;
    playerBase = pBase;
    // SetLevelup can return early, and the tooltip would then show the previous card's gain.
    levelupResult = 0;
    isFast = f;
    isWorld = w;
    // The tooltip is made on first show with the values of its time; a new card makes it anew.
    DropToolTip();
    const int value = CalcStat(f, pBase.get());
    if (engine::Image* bar = img_StatBar.get()) bar->SetColor(StatGauge::BarColor(value));
    UIUtil::SetText(label_Value.get(), std::to_string(value));
    // Hidden first for the same reason: only a card that can level up gets as far as showing it
    // again.
    UIUtil::SetActive(label_Levelup.get(), false);
    SetLevelup(f);
}

void PlayerDetailRectItemUI::SetLevelup(bool fast) {
    if (!Manage::Utility::IsLevelup(playerBase.get(), true)) return;
    std::shared_ptr<PlayerBase> next = StatGauge::NextLevel(playerBase.get());
    // The difference of two rounded values, so it matches the numbers on screen. Going from 71 and
    // 60 to 72 and 60 moves 65.5 to 66, both shown as 66, so the gain is 0 and the label stays
    // hidden.
    levelupResult = CalcStat(fast, next.get()) - CalcStat(fast, playerBase.get());
    UIUtil::SetText(label_Levelup.get(), StatGauge::GainText(levelupResult));
    UIUtil::SetActive(label_Levelup.get(), levelupResult > 0);
}

void PlayerDetailRectItemUI::ApplyToolTip(bool fast, bool w) {
    // An existing tooltip is kept, since Apply drops it whenever its values could change. Max must
    // stop here because kTips has rows for the four corners only.
    if (uiTooltip || type == DetailCource::Max) return;
    const CornerTip& tip = kTips[static_cast<size_t>(type)][fast ? 0 : 1];
    const std::string text = Manage::Utility::GetStringFormat(tip.format, CalcStat(fast, playerBase.get()),
                                                              StatGauge::GainText(levelupResult),
                                                              Manage::Utility::GetString(tip.desc));
    uiTooltip = ToolTipUI::Init(tooltipRoot.get(), text, tip.align, w, kFit);
}

void PlayerDetailRectItemUI::OnShowToolTip() {
    // Uses the flags stored by Apply, as the click brings no arguments. Later shows find the
    // tooltip already made.
    ApplyToolTip(isFast, isWorld);
    if (ToolTipUI* tip = uiTooltip.get()) tip->Active();
}

// The card and gain are kept, so after the item is enabled again the next show can rebuild the
// tooltip without another Apply.
void PlayerDetailRectItemUI::OnDisable() { DropToolTip(); }

void PlayerDetailRectItemUI::DropToolTip() {
    if (ToolTipUI* tip = uiTooltip.get()) tip->Destory();
    // Clearing the handle is what lets ApplyToolTip make a new one.
    uiTooltip = nullptr;
}

void PlayerDetailRectItemUI::Fields(engine::FieldVisitor& v) {
    // Bound under "cource" although the member is called type. DetailCourceNames lists the names
    // in the order of the enum's values.
    v.Enum("cource", type, DetailCourceNames);
    v.Ref("img_StatBar", img_StatBar);
    v.Ref("label_Value", label_Value);
    v.Ref("label_Levelup", label_Levelup);
    v.Ref("tooltipRoot", tooltipRoot);
}
