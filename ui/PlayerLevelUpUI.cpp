/*
 * Shows a card's level-up progress on the one gauge that matches its level status. Both Apply
 * forms run the same four steps and differ only in where the bar's value comes from. The steps for
 * the mark, the bar and the count look the gauge up through Gauge and change nothing when there is
 * none.
 */
#include "ui/PlayerLevelUpUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "ui/UITweener.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace Unit::UnitSub {

namespace {

constexpr int kTokensAtMax = 901034;
constexpr int kTokens = 905003;

}  // namespace

void GaugeBase::Fields(engine::FieldVisitor& v) {
    v.Ref("gaugeGroup", gaugeGroup);
    v.Ref("label_Count", label_Count);
    v.Ref("slider_Gauge", slider_Gauge);
    v.Ref("sprite_LevelUp", sprite_LevelUp);
    v.Ref("go_LevelUpEff", go_LevelUpEff);
}

void LevelUpBase::Fields(engine::FieldVisitor& v) {
    v.Ref("levelUpGroup", levelUpGroup);
    // The order of the list carries meaning: entry i is the gauge for level status i.
    v.List("gaugeGroup", gaugeGroup,
           [](engine::FieldVisitor& item, GaugeBase& gauge) { gauge.Fields(item); });
}

void PlayerLevelUpUI::Apply(const PlayerBase& player) {
    // SetLevelState has to come first, because SetLevelUp skips a mark that is not active and
    // enabled, as a mark under a still hidden gauge group would be.
    SetLevelState(player);
    SetLevelUp(player);
    SetLevelSider(player);
    SetLevelPiece(player);
}

void PlayerLevelUpUI::Apply(const PlayerBase& player, float fValue) {
    SetLevelState(player);
    SetLevelUp(player);
    SetLevelSider(player, fValue);
    SetLevelPiece(player);
}

GaugeBase* PlayerLevelUpUI::Gauge(const PlayerBase& player) {
    // A negative status turns into a huge size_t, so the one bound check below rejects it as well
    // as a status past the end of the list.
    size_t status = static_cast<size_t>(player.GetLevelStatus());
    return status < levelUpBase.gaugeGroup.size() ? &levelUpBase.gaugeGroup[status] : nullptr;
}

void PlayerLevelUpUI::SetLevelState(const PlayerBase& player) {
    int status = player.GetLevelStatus();
    for (size_t i = 0; i < levelUpBase.gaugeGroup.size(); ++i)
        UIUtil::SetActive(levelUpBase.gaugeGroup[i].gaugeGroup.get(), static_cast<int>(i) == status);
}

void PlayerLevelUpUI::SetLevelUp(const PlayerBase& player) {
    GaugeBase* gauge = Gauge(player);
    if (!gauge || !gauge->sprite_LevelUp || !gauge->sprite_LevelUp->isActiveAndEnabled()) return;
    bool enable = player.IsEnableUpgrade();
    if (auto* tween = gauge->sprite_LevelUp->GetComponent<Zelt::UI::UITweener>()) {
        if (enable) {
            tween->SetBeginState();
            tween->PlayForward();
        } else {
            tween->Stop();
        }
    }
    UIUtil::SetActive(gauge->go_LevelUpEff.get(), enable);
}

void PlayerLevelUpUI::SetLevelSider(const PlayerBase& player) {
    // A level that needs no tokens counts as full rather than dividing by zero.
    int needed = player.GetMaxToken();
    // The casts keep the share from being cut to a whole number: 30 of 40 tokens gives 0.75. A
    // surplus is passed on as it is, so 50 of 40 gives 1.25.
    float rate = player.IsMaxLevel() || needed <= 0
                     ? 1.0f
                     : static_cast<float>(player.token()) / static_cast<float>(needed);
    SetLevelSider(player, rate);
}

void PlayerLevelUpUI::SetLevelSider(const PlayerBase& player, float fValue) {
    if (GaugeBase* gauge = Gauge(player)) UIUtil::SetSlider(gauge->slider_Gauge.get(), fValue);
}

void PlayerLevelUpUI::SetLevelPiece(const PlayerBase& player) {
    GaugeBase* gauge = Gauge(player);
    if (!gauge) return;
    // The top level has no next amount to count towards, so a fixed text takes the place of the
    // two numbers.
    if (player.IsMaxLevel())
        UIUtil::SetText(gauge->label_Count.get(), kTokensAtMax);
    else
        UIUtil::SetTextFormat(gauge->label_Count.get(), kTokens, player.token(), player.GetMaxToken());
}

void PlayerLevelUpUI::SetAcitve(bool isActive) {
    UIUtil::SetActive(levelUpBase.levelUpGroup.get(), isActive);
}

void PlayerLevelUpUI::Fields(engine::FieldVisitor& v) { levelUpBase.Fields(v); }

}  // namespace Unit::UnitSub
