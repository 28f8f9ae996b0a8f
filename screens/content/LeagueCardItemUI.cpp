/*
 * Fills one lineup cell from a player card: a small card cloned under cardRoot, plus position,
 * name and slot labels. Apply does nothing without a player, so the cell then keeps what it showed
 * before.
 */
#include "screens/content/LeagueCardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void LeagueCardItemUI::Apply(const std::shared_ptr<PlayerBase>& playerBase) {
    if (!playerBase) return;
    // If no clone can be had, the labels below are still written.
    if (auto* card = UIUtil::GetTemplateClone<PlayerSmallCard>(cardRoot.get(),
                                                               UIResc("Common", "PlayerSmallCard"), false)) {
        card->Apply(playerBase);
        card->SetActiveLevel(true);
        card->SetActiveLevelUp(false);
        card->SetActiveMainPlayerIcon(false);
    }
    SetPosition(playerBase->position());
    // A card without its table data gets an empty name, so a reused cell doesn't keep the previous
    // player's.
    UIUtil::SetText(label_Name.get(), playerBase->playerData
                                          ? Manage::Utility::GetString(playerBase->playerData->name_string)
                                          : std::string());
    // Slot indices count from 0 but are shown from 1: index 0 reads "1" and index 10 reads "11".
    UIUtil::SetText(label_SlotIndex.get(), std::to_string(playerBase->slotIndex() + 1));
}

void LeagueCardItemUI::SetPosition(PlayerPosition type) {
    // A position without a name leaves the label's earlier text in place.
    if (auto name = Manage::Utility::GetPositionNameENG(type)) UIUtil::SetText(label_Position.get(), *name);
}

void LeagueCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_SlotIndex", label_SlotIndex);
    v.Ref("label_Position", label_Position);
    v.Ref("label_Name", label_Name);
    v.Ref("cardRoot", cardRoot);
}
