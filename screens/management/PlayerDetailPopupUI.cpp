/*
 * Runs the player detail popup: Open activates it and hands the card to Apply, which stores the
 * card and passes it on to the four groups, then updates the level-up section and the crown.
 * Clicks go the other way, through handlers registered in Awake to callbacks that the opener
 * assigns. Those callbacks are read at click time, so they can be set after Open returns, and a
 * click with no callback does nothing. A change to the card or the account shows up after Refresh
 * or another Apply.
 */
#include "screens/management/PlayerDetailPopupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/InvenManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/common/TutorialManager.h"
#include "screens/management/ManagementComponentTypes.h"
#include "screens/management/PlayerDetailDataGroupUI.h"
#include "screens/management/PlayerDetailItemGroupUI.h"
#include "screens/management/PlayerDetailSkillGroupUI.h"
#include "screens/management/PlayerDetailStatusGroupUI.h"
#include "screens/management/PlayerInfoPopupUI.h"
#include "screens/management/StatDetailPopupUI.h"
#include "screens/shop/items/LevelupNeedItemUI.h"
#include "ui/AtlasImage.h"
#include "ui/ContentsColorTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kDepth = 910;
constexpr int kPriceColor = 1;
constexpr int kShortColor = 301;

}  // namespace

void PlayerDetailPopupUI::Awake() {
    // Handlers are registered under these strings, so renaming a C++ method does not change the
    // name it is reached by.
    RegisterMethod("OnClickLevelup", [this] { OnClickLevelup(); });
    RegisterMethod("OnChangeMainPlayer", [this] { OnChangeMainPlayer(); });
    RegisterMethod("OnClickDetailPop", [this] { OnClickDetailPop(); });
    RegisterMethod("OnClose", [] { MainUI::InactiveUI<PlayerDetailPopupUI>(UI::PlayerDetailPopupUI); });
}

PlayerDetailPopupUI* PlayerDetailPopupUI::Open(std::shared_ptr<PlayerBase> player) {
    ManagementComponentTypes::Register();
    PlayerDetailPopupUI* popup =
        MainUI::ActiveUI<PlayerDetailPopupUI>(eUIRootType::Overlay, UI::PlayerDetailPopupUI,
                                              UIResc("LineUp", "PlayerDetailPopupUI"), kDepth, true, false);
    // Stored even when activation gave null, so Close and Refresh then find no popup and do
    // nothing.
    uiBox_ = popup;
    if (popup && player) popup->Apply(std::move(player));
    return popup;
}

void PlayerDetailPopupUI::Close() {
    if (uiBox_) MainUI::InactiveUI<PlayerDetailPopupUI>(UI::PlayerDetailPopupUI);
}

void PlayerDetailPopupUI::Refresh() {
    // A popup opened without a card has nothing to show again, hence the second check.
    if (PlayerDetailPopupUI* popup = uiBox_.get(); popup && popup->playerBase) popup->Reset();
}

void PlayerDetailPopupUI::Init() {
    if (PlayerDetailDataGroupUI* data = dataGroupUI.get()) {
        data->Init();
        // Goes through OnClickCostume instead of copying onClickCosutem, which may still be unset
        // when Init runs.
        data->onClickCostume = [this](const std::shared_ptr<PlayerBase>& pb) { OnClickCostume(pb); };
        data->onOpenInfoPopup = [](const std::shared_ptr<PlayerBase>& pb) { PlayerInfoPopupUI::Open(pb); };
    }
    if (PlayerDetailItemGroupUI* items = itemGroupUI.get()) items->Init();
    if (PlayerDetailStatusGroupUI* status = statusGroupUI.get()) status->Init();
    if (PlayerDetailSkillGroupUI* skills = skillGroupUI.get()) skills->Init();
}

void PlayerDetailPopupUI::OnClickDetailPop() {
    if (playerBase) StatDetailPopupUI::Open(playerBase);
}

bool PlayerDetailPopupUI::Shuts() {
    // The level-up tutorial works on the open popup.
    if (!TutorialManager::Inst().IsTutorial(TutorialContentsType::Levelup))
        MainUI::InactiveUI<PlayerDetailPopupUI>(UI::PlayerDetailPopupUI);
    // The result is true during the tutorial as well, although the popup then stays open.
    return true;
}

void PlayerDetailPopupUI::Apply(std::shared_ptr<PlayerBase> pBase) {
    if (!pBase) return;
    // The parameter is the popup's own copy of the pointer, so Reset can pass playerBase itself
    // and have it moved back in. The store comes before the steps below because SetLevelupButton
    // and SetLevelupItem read the member and do not check it for null.
    playerBase = std::move(pBase);
    if (PlayerDetailDataGroupUI* data = dataGroupUI.get()) data->Apply(playerBase);
    if (PlayerDetailStatusGroupUI* status = statusGroupUI.get()) status->Apply(playerBase);
    if (PlayerDetailSkillGroupUI* skills = skillGroupUI.get()) skills->Apply(playerBase);
    if (PlayerDetailItemGroupUI* items = itemGroupUI.get()) items->Apply(playerBase);
    SetLevelupButton();
    SetLevelupItem();
    // The crown is worked out here alone; OnChangeMainPlayer just tells the opener, so a new main
    // player needs another Apply to show.
    const bool isMain = playerBase->playerTID() == UserInfo::Inst().mainPlayerID;
    AtlasImage::SetSprite(img_MainPlayer.get(), isMain ? "CROWN_002" : "CROWN_003", false);
}

void PlayerDetailPopupUI::SetLevelupButton() {
    const PlayerLevelData* level = playerBase->levelData();
    const bool isMax = playerBase->IsMaxLevel();
    const int need = level ? level->upgrade_need_count : 0;
    // Holding exactly the needed tokens is enough: with a need of 10, 9 tokens disable the button
    // and 10 enable it.
    UIUtil::SetButtonEnabled(btn_Levelup.get(), !isMax && playerBase->token() >= need);
    UIUtil::SetActive(goMaxLevel.get(), isMax);
    UIUtil::SetActive(goLevelUp.get(), !isMax);
    UIUtil::SetText(label_Levelup.get(), 905012);
    UIUtil::SetText(label_MaxLevelup.get(), 905011);
    // Without a level row there is no price to show, so the icon and price label keep what they
    // had.
    if (!level) return;
    AtlasImage::SetSprite(img_MoneyIcon.get(), Manage::Utility::FindMoneyIconString(level->upgrade_money_ID),
                          false);
    // The comparison is strict, so a price of 500 counts as short at 499 and as covered at 500.
    const bool isShort = UserInfo::Inst().GetMoney(static_cast<MoneyType>(level->upgrade_money_ID)) <
                         level->upgrade_money_count;
    // The colour is set in both cases, because a label that was last drawn as short would
    // otherwise keep that colour once the money is there.
    if (engine::Text* label =
            UIUtil::SetText(label_Money.get(), Manage::Utility::GetNumberString(level->upgrade_money_count)))
        label->SetColor(ContentsColorTBL::GetColor(isShort ? kShortColor : kPriceColor));
}

void PlayerDetailPopupUI::SetLevelupItem() {
    const PlayerLevelData* level = playerBase->levelData();
    // The plus depends on the first slot's count alone, not on the other two.
    UIUtil::SetActive(img_Plus.get(), level && level->upgrade_item_count[0] != 0);
    for (size_t i = 0; i < arrayItem.size(); ++i) {
        LevelupNeedItemUI* item = arrayItem[i].get();
        if (!item) continue;
        // The slot index also picks the entry in upgrade_item_count and upgrade_item_ID, so a
        // longer arrayItem needs level rows with as many entries. Counts of {2, 0, 0} show the
        // first slot and hide the others.
        const bool needed = level && level->upgrade_item_count[i] != 0;
        item->SetActive(needed);
        if (!needed) continue;
        item->Init();
        const int itemID = level->upgrade_item_ID[i];
        item->Apply(itemID, level->upgrade_item_count[i], InvenManager::Inst().GetItemCount(itemID));
    }
}

void PlayerDetailPopupUI::OnChangeMainPlayer() {
    if (onChangeMainPlayer && playerBase) onChangeMainPlayer(playerBase->playerTID());
}

void PlayerDetailPopupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("dataGroupUI", dataGroupUI);
    v.Ref("itemGroupUI", itemGroupUI);
    v.Ref("skillGroupUI", skillGroupUI);
    v.Ref("statusGroupUI", statusGroupUI);
    v.Ref("img_MoneyIcon", img_MoneyIcon);
    v.Ref("label_Money", label_Money);
    v.Ref("label_Levelup", label_Levelup);
    v.Ref("label_MaxLevelup", label_MaxLevelup);
    v.Ref("goLevelUp", goLevelUp);
    v.Ref("goMaxLevel", goMaxLevel);
    v.Ref("img_Plus", img_Plus);
    v.Ref("btn_Levelup", btn_Levelup);
    v.Ref("img_MainPlayer", img_MainPlayer);
    v.Ref("item0", arrayItem[0]);
    v.Ref("item1", arrayItem[1]);
    v.Ref("item2", arrayItem[2]);
}
