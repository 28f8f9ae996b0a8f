/*
 * Shows one card of the result page by reading slot, name and position from the player, so those
 * must be final on the card before Apply runs. The position name comes from a table row looked up
 * by position.
 */
#include "screens/management/AutoPositionItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/PlayerDefinePositionTBL.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void AutoPositionItemUI::Apply(std::shared_ptr<PlayerBase> pb) {
    // A null card returns before SetActive, so the row stays hidden as the group left it.
    if (!pb) return;
    playerBase = pb;
    SetActive(true);
    if (auto* card = UIUtil::GetTemplateClone<PlayerSmallCard>(cardRoot.get(),
                                                               UIResc("Common", "PlayerSmallCard"), false))
        card->Apply(pb);
    // Slots count from 0 and the label from 1, so slot 0 reads "1" and slot 8 reads "9".
    UIUtil::SetText(label_Index.get(), std::to_string(pb->slotIndex() + 1));
    // A player without table data still gets a row, with an empty name.
    UIUtil::SetText(label_Name.get(),
                    pb->playerData ? Manage::Utility::GetString(pb->playerData->name_string) : "");
    UIUtil::SetText(label_Position.get(), GetPositionString(pb->position()));
}

std::string AutoPositionItemUI::GetPositionString(PlayerPosition position) {
    const auto* row = PlayerDefinePositionTBL::GetData(position);
    return row ? Manage::Utility::GetString(row->commonStrTID) : std::string();
}

void AutoPositionItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("label_Index", label_Index);
    v.Ref("label_Position", label_Position);
    v.Ref("label_Name", label_Name);
}
