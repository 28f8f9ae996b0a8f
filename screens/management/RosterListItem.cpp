/*
 * Fills one row of the roster list from a player's card. Apply clones the small card, runs Adjust
 * for the texts and clears the selection, so a caller marks the row as selected only afterwards.
 * Adjust alone refreshes the row on the card kept in uiCard.
 */
#include "screens/management/RosterListItem.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"
#include "ui/UIUtilFormat.h"

void RosterListItem::Apply(std::shared_ptr<PlayerBase> pb) {
    playerBase = std::move(pb);
    if (!playerBase) return;
    uiCard = UIUtil::GetTemplateClone<PlayerSmallCard>(go_CardRoot.get(), UIResc("Common", "PlayerSmallCard"),
                                                       false);
    if (PlayerSmallCard* card = uiCard.get()) {
        card->Apply(playerBase);
        // Goes through OnClickCard, which reads the callback at the time of the click, so
        // onClickCard may be set or changed later.
        card->onClickBase = [this](const std::shared_ptr<PlayerBase>& p) { OnClickCard(p); };
    }
    Adjust(playerBase);
    ActiveSelectGroup(false);
}

void RosterListItem::Adjust(std::shared_ptr<PlayerBase> pb) {
    // Apply passes playerBase itself; as `pb` is a copy, moving it back loses nothing.
    playerBase = std::move(pb);
    if (!playerBase) return;
    if (PlayerSmallCard* card = uiCard.get()) card->Adjust(playerBase);
    const PlayerData* data = playerBase->playerData.get();
    UIUtil::SetText(label_Name.get(), data ? Manage::Utility::GetString(data->name_string) : std::string());
    UIUtil::SetText(label_Position.get(),
                    Manage::Utility::GetPositionNameENG(playerBase->position()).value_or(""));
    UIUtil::SetTextFormat(label_Level.get(), 900008, playerBase->level);
}

void RosterListItem::ActiveSelectGroup(bool isActive) {
    if (PlayerSmallCard* card = uiCard.get()) card->SetSelected(isActive, ChangeCardType::Src);
    // Rewound in both cases, so a deselected row rests at the pulse's start and a selected one
    // plays it from there.
    engine::TweenAnimation::RewindById(gameObject(), "click");
    if (isActive) engine::TweenAnimation::RestartById(gameObject(), "click");
}

void RosterListItem::Fields(engine::FieldVisitor& v) {
    v.Ref("go_CardRoot", go_CardRoot);
    v.Ref("label_Name", label_Name);
    v.Ref("label_Position", label_Position);
    v.Ref("label_Level", label_Level);
}
