/*
 * Builds three fixed cards in their holders and fills them by player position. Init must come
 * before Apply, which fills only cards that exist. Unlike a pooled list, the cards are kept and
 * overwritten from one Apply to the next.
 */
#include "ui/TeamCreateLineupPitcherUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/PlayerBase.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

void TeamCreateLineupPitcherUI::Init() {
    UIBase::Init();
    auto make = [](engine::Handle<PlayerSmallCard>& card, engine::GameObject* holder) {
        // A card that already exists is kept, so a repeated Init makes no second one; a missing
        // holder leaves its card null, and Apply then skips that position.
        if (card.get() || !holder) return;
        card =
            UIBase::MakeUI<PlayerSmallCard>(holder->transform(), UIResc("Common", "PlayerSmallCard"), true);
        if (PlayerSmallCard* made = card.get()) made->transform()->SetLocalPosition({0, 0, 0});
    };
    make(pitcherCardUI, go_Pitcher.get());
    make(subPitcherCardUI, go_SubPitcher.get());
    make(subBatterCardUI, go_SubBatter.get());
    SetTitle();
}

void TeamCreateLineupPitcherUI::SetTitle() {
    UIUtil::SetText(label_PitcherTitle.get(), 960003);
    UIUtil::SetText(label_SubTitle.get(), 960004);
}

void TeamCreateLineupPitcherUI::Apply(const std::vector<std::shared_ptr<PlayerBase>>& players) {
    for (const std::shared_ptr<PlayerBase>& player : players) {
        if (!player) continue;
        PlayerSmallCard* card = nullptr;
        switch (player->position()) {
            case PlayerPosition::ePP_P:
                card = pitcherCardUI.get();
                break;
            case PlayerPosition::ePP_SubP:
                card = subPitcherCardUI.get();
                break;
            case PlayerPosition::ePP_SubB:
                card = subBatterCardUI.get();
                break;
            // Players of other positions are passed over, so the whole squad may be given. A card
            // whose position is absent from the list keeps what it showed before.
            default:
                break;
        }
        if (card) card->Apply(player);
    }
}

void TeamCreateLineupPitcherUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_PitcherTitle", label_PitcherTitle);
    v.Ref("label_SubTitle", label_SubTitle);
    v.Ref("go_Pitcher", go_Pitcher);
    v.Ref("go_SubPitcher", go_SubPitcher);
    v.Ref("go_SubBatter", go_SubBatter);
}
