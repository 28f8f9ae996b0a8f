/*
 * Shows one player in the information area and remembers that player, so that the detail button
 * can pass the same one to onClickDetail.
 */
#include "screens/management/LineupPlayerInfoUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/management/LineupAbilityGroupUI.h"
#include "ui/PlayerLargeCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void LineupPlayerInfoUI::Awake() {
    RegisterMethod("OnClickDetail", [this] { OnClickDetail(); });
}

void LineupPlayerInfoUI::Init() {
    UIUtil::SetText(label_detail.get(), 901005);
    UIUtil::SetText(label_Status.get(), 901006);
    if (LineupAbilityGroupUI* ability = uiAbilityGroup.get()) ability->Init();
}

void LineupPlayerInfoUI::Apply(std::shared_ptr<PlayerBase> pb) {
    // Without a player the earlier one stays both on display and behind the detail button.
    if (!pb) return;
    playerbase = pb;
    // If no clone is returned, just the large card is skipped; the abilities and name are still
    // filled.
    if (auto* card = UIUtil::GetTemplateClone<PlayerLargeCard>(go_cardRoot.get(),
                                                               UIResc("Common", "PlayerLargeCard"), false))
        card->Apply(pb);
    if (LineupAbilityGroupUI* ability = uiAbilityGroup.get()) ability->Apply(*pb);
    // A player without playerData gets an empty name, so the previous player's name does not
    // linger.
    UIUtil::SetText(label_Name.get(),
                    pb->playerData ? Manage::Utility::GetString(pb->playerData->name_string) : std::string());
}

void LineupPlayerInfoUI::Fields(engine::FieldVisitor& v) {
    v.Ref("go_cardRoot", go_cardRoot);
    v.Ref("label_detail", label_detail);
    v.Ref("label_Status", label_Status);
    v.Ref("label_Name", label_Name);
    v.Ref("uiAbilityGroup", uiAbilityGroup);
}
