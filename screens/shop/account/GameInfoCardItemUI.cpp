/*
 * Fills one lineup card, making the inner player card once and reusing it for later players.
 */
#include "screens/shop/account/GameInfoCardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/BarCardItemUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

void GameInfoCardItemUI::Apply(std::shared_ptr<PlayerBase> player, bool own) {
    if (!player) return;
    // Made only while no card is held and there is a root to hang it on; without a root the two
    // texts are still filled.
    if (!playerCardUI_.get() && cardRoot) {
        playerCardUI_ =
            UIBase::MakeUI<PlayerSmallCard>(cardRoot->transform(), UIResc("Common", "PlayerSmallCard"), true);
        if (PlayerSmallCard* made = playerCardUI_.get()) made->transform()->SetLocalPosition({0, 0, 0});
    }
    UIUtil::SetText(label_Position.get(), BarCardItemUI::GetPositionString(player->position()));
    UIUtil::SetText(label_Name.get(),
                    player->playerData ? Manage::Utility::GetString(player->playerData->name_string) : "");
    if (PlayerSmallCard* card = playerCardUI_.get()) {
        // The pointer is moved away here, so the texts above must read the player first and
        // nothing below may use it.
        card->Apply(std::move(player));
        card->SetActiveLevel(own);
    }
}

void GameInfoCardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Position", label_Position);
    v.Ref("label_Name", label_Name);
    v.Ref("cardRoot", cardRoot);
}
