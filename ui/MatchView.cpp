/*
 * Finds the nearest MatchView at or above a panel and reads the match through it, each lookup
 * building on the one before, so a missing object, view or match ends the chain in null.
 */
#include "ui/MatchView.h"

#include "engine/GameObject.h"
#include "match/flow/GameManager.h"

MatchView* MatchView::Of(const engine::Component& panel) {
    engine::GameObject* object = panel.gameObject();
    return object ? object->GetComponentInParent<MatchView>() : nullptr;
}

GameManager* MatchView::GameOf(const engine::Component& panel) {
    const MatchView* view = Of(panel);
    return view ? view->gameMgr : nullptr;
}

// The raw pointer does not keep the record alive.
Match::GameInfo* MatchView::InfoOf(const engine::Component& panel) {
    const GameManager* gm = GameOf(panel);
    return gm ? gm->gameInfo.get() : nullptr;
}

Match::Team* MatchView::AttackOf(const engine::Component& panel) {
    const GameManager* gm = GameOf(panel);
    return gm ? gm->attackTeam() : nullptr;
}

Match::Team* MatchView::DefenseOf(const engine::Component& panel) {
    const GameManager* gm = GameOf(panel);
    return gm ? gm->defenseTeam() : nullptr;
}
