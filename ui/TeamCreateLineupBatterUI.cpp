/*
 * Fills go_Card with pooled cards. Init must run before Apply, since without goPool no card is
 * added. Apply empties the holder through Reset and then adds the cards one by one; lstCard only
 * points at them and owns nothing.
 */
#include "ui/TeamCreateLineupBatterUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIManager.h"
#include "ui/UIResc.h"
#include "ui/UIUtil.h"

void TeamCreateLineupBatterUI::Init() {
    UIBase::Init();
    // The pool is made once and kept for later Init calls.
    if (!goPool.get())
        goPool = GameObjectPool::MakeComponent(gameObject(),
                                               UIManager::LoadOBJ(UIResc("Common", "PlayerSmallCard")), 8, 3);
    lstCard.clear();
    UIUtil::SetText(label_Title.get(), 960001);
}

void TeamCreateLineupBatterUI::Clear() {
    Reset();
    UIBase::Clear();
}

void TeamCreateLineupBatterUI::Reset() {
    if (GameObjectPool* pool = goPool.get()) pool->Remove(go_Card.get());
    lstCard.clear();
}

void TeamCreateLineupBatterUI::Apply(const std::vector<std::shared_ptr<PlayerBase>>& players) {
    Reset();
    for (const std::shared_ptr<PlayerBase>& player : players) SetCard(player);
}

void TeamCreateLineupBatterUI::SetCard(const std::shared_ptr<PlayerBase>& player) {
    GameObjectPool* pool = goPool.get();
    PlayerSmallCard* card = pool ? pool->AddChild<PlayerSmallCard>(go_Card.get()) : nullptr;
    // A player who gets no card is left out of lstCard, so its indices can fall behind those of
    // the player list.
    if (!card) return;
    card->Apply(player);
    lstCard.push_back(card);
}

void TeamCreateLineupBatterUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("go_Card", go_Card);
}
