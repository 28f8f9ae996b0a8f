/*
 * Shows the account level and the two currencies in one shared top bar. Active makes or shows it,
 * RefreshUI rewrites everything at once, and RefreshMoney plays effects and a count-up for gains.
 * Both refreshes share prevGold and prevDia, the amounts last taken as shown. RefreshUI overwrites
 * them, so a gain it has already displayed is no longer animated by a later RefreshMoney.
 */
#include "ui/MainTopUI.h"

#include "engine/FieldVisitor.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Slider.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "tables/AccountLevelTBL.h"
#include "tables/SystemConfigTBL.h"
#include "ui/AppScene.h"
#include "ui/CostChangeUI.h"
#include "ui/MainUIMake.h"
#include "ui/MenuBoxUI.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

int Gold() { return UserInfo::Inst().GetMoney(MoneyType::Gold); }
// What the bar calls Dia is the Cash money type.
int Dia() { return UserInfo::Inst().GetMoney(MoneyType::Cash); }

// Shows the small or the large effect by the gain and plays it from its start.
void PlayGain(engine::GameObject* small, engine::GameObject* large, bool isLarge) {
    engine::GameObject* shown = isLarge ? large : small;
    UIUtil::SetActive(isLarge ? small : large, false);
    UIUtil::SetActive(shown, true);
    if (shown) engine::TweenAnimation::RestartById(shown, "");
}

}  // namespace

void MainTopUI::Active(bool bActive) {
    if (!main_) {
        // Made hidden when asked to hide: a scene that puts the bar away (the break scene after a
        // refused first login) must not be the one that first shows it.
        main_ = MainUI::ActiveUI<MainTopUI>(eUIRootType::Camera, UI::MainTopUI, UIResc("Common", "MainTopUI"),
                                            900, bActive, true);
        // A new bar is filled at once, even when made hidden; later Active calls just show or hide
        // it and leave the contents to the refresh methods.
        if (MainTopUI* bar = main_.get()) bar->Apply();
        return;
    }
    main_->SetActive(bActive);
    // Over the scene's own screen, which a scene makes before it shows the bar.
    if (bActive) main_->transform()->SetAsLastSibling();
    // The menu box is opened from this bar, so it is closed along with it.
    if (!bActive) MenuBoxUI::OnClose();
}

void MainTopUI::RefreshUI() {
    if (MainTopUI* bar = main_.get()) bar->Apply();
}

void MainTopUI::RefreshMoney() {
    if (MainTopUI* bar = main_.get()) bar->RefreshCost();
}

void MainTopUI::Awake() {
    RegisterMethod("OnClickAccount", [this] { OnClickAccount(); });
    RegisterMethod("OnClickMenu", [this] { OnClickMenu(); });
    RegisterMethod("OnClickGold", [this] { OnClickGold(); });
    RegisterMethod("OnClickCash", [this] { OnClickCash(); });
    RegisterMethod("OnEnd", [this] { OnEnd(); });
}

void MainTopUI::Apply() {
    // Until the user data is valid the bar keeps what it shows, and the previous amounts are not
    // touched either.
    if (!UserInfo::Inst().IsValid()) return;
    playerLv.Apply();
    costGroup.Apply();
}

void MainTopUI::OnClickAccount() { Net::GProtocol::OnSend_R_ACCOUNT_INFO(); }

void MainTopUI::OnClickMenu() {
    // The same button opens and closes the box, judged by the registry and not by a flag of its
    // own.
    if (MainUI::IsActiveUI(UI::MenuBoxUI))
        MenuBoxUI::OnClose();
    else
        MenuBoxUI::Open();
}

void MainTopUI::OnClickGold() { AppScene::Load(SceneType::ShopScene, false); }

void MainTopUI::OnClickCash() { AppScene::Load(SceneType::ShopScene, false); }

void MainTopUI::PlayerLvGroup::Apply() {
    int level = UserInfo::Inst().accountLevel();
    // A level above the table's highest also counts as the maximum.
    isMax = level >= AccountLevelTBL::GetMaxLevel();
    SetSlider(isMax);
    UIUtil::SetTextFormat(lv.get(), 901055, level);
}

void MainTopUI::PlayerLvGroup::SetSlider(bool isLevelMax) {
    engine::Slider* bar = slider.get();
    if (!bar) return;
    if (isLevelMax) {
        // At the top level the bar is simply full, 1 of 1, and the experience tables are not
        // asked.
        bar->SetMaxValue(1.0f);
        bar->SetValue(1.0f);
        return;
    }
    // The maximum goes first, so the value is set against the current level's range and not the
    // previous one.
    bar->SetMaxValue(static_cast<float>(AccountLevelTBL::GetMaxExp(UserInfo::Inst().accountLevel())));
    bar->SetValue(static_cast<float>(AccountLevelTBL::GetRemainExp(UserInfo::Inst().accountExp())));
}

void MainTopUI::CostGroup::Apply() {
    // Taking the current amounts as previous leaves no gain pending, so this path shows them
    // without an effect.
    SetPrevMoeny();
    ApplyCost(Gold(), Dia());
}

void MainTopUI::CostGroup::ApplyCost(int gold, int dia) {
    UIUtil::SetText(txt_Gold.get(), Manage::Utility::GetNumberString(gold));
    UIUtil::SetText(txt_Dia.get(), Manage::Utility::GetNumberString(dia));
}

// Compares the current amounts with the previous ones and animates gains. With prevGold at 1000
// and 1500 now, the gold effect plays, the count-up runs from 1000 to 1500, and prevGold becomes
// 1500. If neither currency rose, as after spending, the texts change at once. If one rose and the
// other fell, both go through the count-up, but just the risen one gets an effect.
void MainTopUI::CostGroup::CostRefreash() {
    // Clears effects still showing from an earlier gain, as this one may need a different size or
    // currency.
    InActiveEffect();
    bool gold = IsIncreaseGold(), dia = IsIncreaseDia();
    if (gold) PlayGain(tw_Gold_S.get(), tw_Gold_L.get(), IsGoldEffectSize());
    if (dia) PlayGain(tw_Dia_S.get(), tw_Dia_L.get(), IsDiaEffectSize());
    if (!gold && !dia) {
        ApplyCost(Gold(), Dia());
        SetPrevMoeny();
        return;
    }
    if (CostChangeUI* countUp = money_EffUI.get()) {
        // Both callbacks are set before ApplyBoth starts the count-up that uses them. They capture
        // this group, so it must outlive the count-up.
        countUp->onEnd = [this] { InActiveEffect(); };
        countUp->onApplyCost = [this](int g, int d) { ApplyCost(g, d); };
        countUp->ApplyBoth(1.0f, prevGold, Gold(), prevDia, Dia());
    } else {
        ApplyCost(Gold(), Dia());
    }
    // Must come after ApplyBoth, which needs the old amounts as its starting points; done earlier,
    // it would count from the new amount to itself.
    SetPrevMoeny();
}

void MainTopUI::CostGroup::InActiveEffect() {
    for (engine::GameObject* effect : {tw_Gold_S.get(), tw_Gold_L.get(), tw_Dia_S.get(), tw_Dia_L.get()})
        UIUtil::SetActive(effect, false);
}

void MainTopUI::CostGroup::SetPrevMoeny() {
    prevGold = Gold();
    prevDia = Dia();
}

// Negative after spending.
int MainTopUI::CostGroup::gainGold() const { return Gold() - prevGold; }
int MainTopUI::CostGroup::gainDia() const { return Dia() - prevDia; }

bool MainTopUI::CostGroup::IsGoldEffectSize() const {
    // The limit itself counts as large: with a configured 500, a gain of 500 plays the large
    // effect and 499 the small one.
    return gainGold() >= SystemConfigTBL::GetData(SystemConfigType::Basic_EffGold);
}

bool MainTopUI::CostGroup::IsDiaEffectSize() const {
    return gainDia() >= SystemConfigTBL::GetData(SystemConfigType::Basic_EffDia);
}

void MainTopUI::Fields(engine::FieldVisitor& v) {
    // The record names group the references as the nested structs do; the previous amounts are
    // run-time state and are not visited.
    v.Record("playerLv", [this](engine::FieldVisitor& f) {
        f.Ref("slider", playerLv.slider);
        f.Ref("lv", playerLv.lv);
    });
    v.Record("costGroup", [this](engine::FieldVisitor& f) {
        f.Ref("txt_Gold", costGroup.txt_Gold);
        f.Ref("txt_Dia", costGroup.txt_Dia);
        f.Ref("tw_Gold_S", costGroup.tw_Gold_S);
        f.Ref("tw_Gold_L", costGroup.tw_Gold_L);
        f.Ref("tw_Dia_S", costGroup.tw_Dia_S);
        f.Ref("tw_Dia_L", costGroup.tw_Dia_L);
        f.Ref("money_EffUI", costGroup.money_EffUI);
    });
}
