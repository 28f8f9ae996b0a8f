/*
 * Supplies the two batters by card id and loads the league scene on the tap at step 7; at step 8 a
 * tap does nothing here.
 */
#include "screens/content/Tutorial_LineupBatter.h"

#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "ui/AppScene.h"

std::shared_ptr<PlayerBase> Tutorial_LineupBatter::NewCard() const {
    return CardManager::Inst().Find(kNewBatter);
}

std::shared_ptr<PlayerBase> Tutorial_LineupBatter::LineupCard() const {
    return CardManager::Inst().Find(kLineupBatter);
}

void Tutorial_LineupBatter::LastAction() {
    if (stepNo() == Success_Change) AppScene::Load(SceneType::LeagueScene, true);
}
