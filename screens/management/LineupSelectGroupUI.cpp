/*
 * Shows one player on a large card that Init clones under cardRoot; Apply passes the player on to
 * that card. Call Init first, because until then uiCard is empty and Apply does nothing.
 */
#include "screens/management/LineupSelectGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "ui/PlayerLargeCard.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilClone.h"

void LineupSelectGroupUI::Awake() {
    RegisterMethod("OnClickCancel", [this] { OnClickCancel(); });
}

void LineupSelectGroupUI::Init() {
    // Old children go before the clone is made, so a second Init leaves one card instead of a
    // stack.
    if (engine::GameObject* root = cardRoot.get()) UIUtil::DestroyChildren(root->transform());
    uiCard =
        UIUtil::GetTemplateClone<PlayerLargeCard>(cardRoot.get(), UIResc("Common", "PlayerLargeCard"), true);
    UIUtil::SetText(label_Select.get(), 901047);
}

void LineupSelectGroupUI::Apply(std::shared_ptr<PlayerBase> pb) {
    if (PlayerLargeCard* card = uiCard.get()) card->Apply(std::move(pb));
}

void LineupSelectGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("label_Select", label_Select);
}
