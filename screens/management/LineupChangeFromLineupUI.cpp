/*
 * Shows the two cards of a lineup change and opens their details. Apply copies both players out of
 * the change info, draws their cards and labels, then switches the parts that depend on whether
 * the outgoing card is chosen. The detail buttons use those copies, so they open the cards last
 * applied even if the change info has since been reset.
 */
#include "screens/management/LineupChangeFromLineupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/LineupSetInfo.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "ui/PlayerLargeCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

void ShowCard(const engine::Handle<engine::GameObject>& root, const std::shared_ptr<PlayerBase>& pb) {
    // Without a player the root keeps the card it had; for the outgoing side Apply hides the root
    // instead.
    if (!pb) return;
    if (auto* card =
            UIUtil::GetTemplateClone<PlayerLargeCard>(root.get(), UIResc("Common", "PlayerLargeCard"), false))
        card->Apply(pb);
}

}  // namespace

void LineupChangeFromLineupUI::Awake() {
    RegisterMethod("OnClickCancel", [this] { OnClickCancel(); });
    RegisterMethod("OnClickInCardInfo", [this] { OnClickInCardInfo(); });
    RegisterMethod("OnClickOutCardInfo", [this] { OnClickOutCardInfo(); });
}

void LineupChangeFromLineupUI::Init() {
    UIUtil::SetText(label_Cancel.get(), 906004);
    UIUtil::SetText(label_NonOutCard.get(), 901047);
}

void LineupChangeFromLineupUI::Apply(const LineupSetInfo* setInfo) {
    if (!setInfo) return;
    const LineupChangeInfo& change = setInfo->changeInfo;
    inPlayer = change.destPlayer;
    outPlayer = change.srcPlayer;
    ShowCard(inRoot, change.destPlayer);
    ShowCard(outRoot, change.srcPlayer);
    SetCardInfo(change.destPlayer.get(), true);
    SetCardInfo(change.srcPlayer.get(), false);
    const bool chosen = change.srcPlayer != nullptr;
    // The incoming card's own root is not in this list, so that card stays visible while the
    // player picks the other; its detail button waits for the choice.
    for (const auto* object : {&outRoot, &srcInfoGroup, &btn_InCardInfo, &btn_OutCardInfo})
        Show(*object, chosen);
    // The waiting text is the reverse of the list above: it shows only until an outgoing card is
    // chosen.
    if (engine::Text* waiting = label_NonOutCard.get()) waiting->gameObject()->SetActive(!chosen);
    // A pitcher has no batting slot to show; a sub player neither.
    const bool pitcher = change.destPlayer && change.destPlayer->isPitcher();
    // The incoming card's kind decides for both sides. For a batter coming in from ePP_SubB to
    // replace one in the batting order, the incoming index hides and the outgoing one shows.
    Show(inPlayerIndex, !pitcher && !change.isDestSubPlayer());
    Show(outPlayerIndex, !pitcher && !change.isScrSubPlayer());
}

void LineupChangeFromLineupUI::OnClickInCardInfo() {
    if (inPlayer) PlayerDetailPopupUI::Open(inPlayer);
}

void LineupChangeFromLineupUI::OnClickOutCardInfo() {
    if (outPlayer) PlayerDetailPopupUI::Open(outPlayer);
}

void LineupChangeFromLineupUI::SetCardInfo(const PlayerBase* pb, bool isInCard) {
    engine::Text* index = (isInCard ? label_InCardIndex : label_OutCardIndex).get();
    engine::Text* position = (isInCard ? label_InCardPos : label_OutCardPos).get();
    // Without a player or either label nothing is written, so the old texts stay; the caller hides
    // the outgoing group in that case.
    if (!pb || !index || !position) return;
    // Slots count from 0 and are shown from 1: slotIndex 3 reads "4".
    UIUtil::SetText(index, std::to_string(pb->slotIndex() + 1));
    // A position without a name clears the label.
    UIUtil::SetText(position, Manage::Utility::GetPositionNameENG(pb->position()).value_or(""));
}

void LineupChangeFromLineupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("inRoot", inRoot);
    v.Ref("outRoot", outRoot);
    v.Ref("srcInfoGroup", srcInfoGroup);
    v.Ref("inPlayerIndex", inPlayerIndex);
    v.Ref("outPlayerIndex", outPlayerIndex);
    v.Ref("label_NonOutCard", label_NonOutCard);
    v.Ref("label_InCardIndex", label_InCardIndex);
    v.Ref("label_OutCardIndex", label_OutCardIndex);
    v.Ref("label_InCardPos", label_InCardPos);
    v.Ref("label_OutCardPos", label_OutCardPos);
    v.Ref("label_Cancel", label_Cancel);
    v.Ref("btn_InCardInfo", btn_InCardInfo);
    v.Ref("btn_OutCardInfo", btn_OutCardInfo);
}
