/*
 * Draws one inventory card and derives its mask, buttons and selection mark from the shared
 * LineupSetInfo. Apply keeps the card in playerBase, and the click handlers later pass that card
 * to the scene's callbacks. The three static tests compare card pointers, not IDs, so the set info
 * must hold the very same objects as the list.
 */
#include "screens/management/LineupCardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerBase.h"
#include "screens/management/CharacterLockTip.h"
#include "screens/management/LineupSetInfo.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

}  // namespace

void LineupCardItemUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
    RegisterMethod("OnClickChange", [this] { OnClickChange(); });
    RegisterMethod("OnClickDetail", [this] { OnClickDetail(); });
}

void LineupCardItemUI::Init() {
    UIUtil::SetText(label_View.get(), 901013);
    UIUtil::SetText(label_Change.get(), 901014);
    if (CharacterLockTip* tip = lockTip.get()) tip->Init();
}

void LineupCardItemUI::Apply(const LineupSetInfo& setInfo, std::shared_ptr<PlayerBase> pb, int pivot) {
    // Without a card the item keeps its previous one, and the states below are refreshed for that
    // card.
    if (pb) {
        playerBase = pb;
        if (auto* card = UIUtil::GetTemplateClone<PlayerSmallCard>(
                go_cardRoot.get(), UIResc("Common", "PlayerSmallCard"), false)) {
            card->Apply(pb);
            card->SetActiveLevel(pb->isHave);
            // The card's lock covers both cases, not owned or not open, while go_LockTip below
            // shows only for a card that is not open.
            card->SetLockActive(!pb->isHave || !pb->isOpen());
            // The small card's click is routed through OnClickItem, so it also clears the new
            // mark.
            card->onClickBase = [this](const std::shared_ptr<PlayerBase>&) { OnClickItem(); };
        }
    }
    column = pivot;
    const PlayerBase* shown = playerBase.get();
    Show(img_Mask, IsMask(setInfo, shown));
    const bool buttons = IsButton(setInfo, shown);
    Show(btn_View, buttons);
    Show(btn_Change, buttons);
    Show(img_Select, GetSelected(setInfo, shown).first);
    if (CharacterLockTip* tip = lockTip.get(); tip && shown) tip->Apply(*shown, pivot);
    Show(img_ToolTipBG, false);
    Show(go_LockTip, shown && !shown->isOpen());
    Show(img_Noti, shown && shown->isNew);
}

bool LineupCardItemUI::IsMask(const LineupSetInfo& setInfo, const PlayerBase* card) {
    // In change mode a null card is masked too, since destPlayer is set and cannot equal it.
    return setInfo.isChange() && card != setInfo.changeInfo.destPlayer.get();
}

bool LineupCardItemUI::IsButton(const LineupSetInfo& setInfo, const PlayerBase* card) {
    // Both buttons need normal mode and the selected card, owned and open; a selected but locked
    // card shows its selection mark without them.
    return !setInfo.isChange() && card && card == setInfo.invenPB.get() && card->isHave && card->isOpen();
}

std::pair<bool, ChangeCardType> LineupCardItemUI::GetSelected(const LineupSetInfo& setInfo,
                                                              const PlayerBase* card) {
    // In change mode only the two cards of the change are marked, and invenPB is ignored. Dest is
    // tested first, so a card that is both counts as Dest.
    if (setInfo.isChange()) {
        if (card && card == setInfo.changeInfo.destPlayer.get()) return {true, ChangeCardType::Dest};
        if (card && card == setInfo.changeInfo.srcPlayer.get()) return {true, ChangeCardType::Src};
        return {false, ChangeCardType::None};
    }
    if (card && card == setInfo.invenPB.get()) return {true, ChangeCardType::Src};
    return {false, ChangeCardType::None};
}

void LineupCardItemUI::OnClickItem() {
    if (!playerBase) return;
    // Only the mark is hidden here; isNew itself is left to the callback. The new callback runs
    // before the ordinary click, so onClickItem comes second for a new card.
    if (playerBase->isNew) {
        Show(img_Noti, false);
        if (onClickNew) onClickNew(playerBase);
    }
    if (onClickItem) onClickItem(playerBase);
}

void LineupCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_cardRoot", go_cardRoot);
    v.Ref("btn_View", btn_View);
    v.Ref("btn_Change", btn_Change);
    v.Ref("go_LockTip", go_LockTip);
    v.Ref("img_ToolTipBG", img_ToolTipBG);
    v.Ref("lockTip", lockTip);
    v.Ref("img_Mask", img_Mask);
    v.Ref("img_Noti", img_Noti);
    v.Ref("img_Select", img_Select);
    v.Ref("label_View", label_View);
    v.Ref("label_Change", label_Change);
}
