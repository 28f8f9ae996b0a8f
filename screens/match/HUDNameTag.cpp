/*
 * Finds the player at each position of the current play and keeps one name tag for each under that
 * character's anchor. SetItem rebuilds the list of tags, reusing those already attached and
 * calling CreateItem for the others; all of them stay hidden until SetActive shows the list.
 * Fielders and the batter come from the teams, runners from the simulation.
 */
#include "screens/match/HUDNameTag.h"

#include <fmt/format.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/ResourceCacheManager.h"
#include "match/presentation/GameCamera.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "model/PlayerBase.h"
#include "screens/match/HeadupNameTagItem.h"
#include "tables/PlayerTypes.h"

namespace Match {

namespace {

using P = E_PLAYER_POSITION;

engine::Transform* AnchorOf(const Player& player) {
    Unit::Character::ETCActiveUnits* units = player.unit_ETCActive();
    return units ? units->transform_hud() : nullptr;
}

}  // namespace

void HUDNameTag::Install() {
    // The hook makes a separate set of tags for each match that asks for one.
    HUDManager::makeNameTag = [](GameManager& gm) { return std::make_unique<HUDNameTag>(gm); };
}

bool HUDNameTag::IsMyTeam(const Player& player) const {
    const Team* team = !gameMgr            ? nullptr
                       : player.isHomeTeam ? gameMgr->homeTeam.get()
                                           : gameMgr->awayTeam.get();
    return team && team->isMyTeam();
}

Player* HUDNameTag::GetRunner(P position) const {
    const Team* attack = gameMgr->attackTeam();
    // The simulation is asked first whether the position is active, so an actor standing idle
    // there does not count as a runner.
    if (!attack || !Zelt::Mechanism::Instance::IsActorActive(position)) return nullptr;
    const Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::GetActor(position);
    // The simulation knows only the actor's card, which is looked up among the attacking team's
    // batters to get the player.
    return actor ? attack->FindBatter(actor->cardTID) : nullptr;
}

Player* HUDNameTag::GetPlayer(P position) const {
    const int at = static_cast<int>(position);
    // Relies on the values from pitcher to right fielder being consecutive and having the same
    // numbers in PlayerPosition.
    if (at >= static_cast<int>(P::ePP_P) && at <= static_cast<int>(P::ePP_RF)) {
        const Team* defense = gameMgr->defenseTeam();
        return defense ? defense->GetDefender(static_cast<PlayerPosition>(at)) : nullptr;
    }
    if (position == P::ePP_BATTER) {
        const Team* attack = gameMgr->attackTeam();
        return attack ? attack->curBatter() : nullptr;
    }
    // Whatever is neither fielder nor batter is treated as a runner's base.
    return GetRunner(position);
}

HeadupNameTagItem* HUDNameTag::CreateItem(const Player& player) {
    engine::Transform* anchor = AnchorOf(player);
    if (!anchor) return nullptr;
    engine::GameObject* go = engine::Template::Instantiate("InGame/HeadupNameTagItem", anchor);
    HeadupNameTagItem* item = go ? go->GetComponent<HeadupNameTagItem>() : nullptr;
    if (!item) {
        engine::Log::Error("[Item] Not exist : InGame, HeadupNameTagItem");
        // Left under the anchor, the object would count as its first child, and SetItem would then
        // not try to create a tag there again.
        if (go) engine::GameObject::Destroy(go);
        return nullptr;
    }
    go->transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
    if (gameMgr->gameCamera) item->eye = gameMgr->gameCamera->cam();
    item->Apply(&player, IsMyTeam(player));
    item->SetNameBG(ResourceCacheManager::FindMaterial("FX_NameBG"));
    // The grade material is picked by the card's kind: a cardKindTID of 3 asks for "FX_Grade_3".
    // Without a card the template's own material stays.
    if (player.playerBase)
        item->SetGradeColor(ResourceCacheManager::FindMaterial(
            fmt::format("FX_Grade_{0}", player.playerBase->cardKindTID())));
    go->SetActive(false);
    return item;
}

void HUDNameTag::SetItem() {
    // Only the handles are dropped; the tags live on under their anchors and are picked up again
    // below. Without gameInfo the list stays empty, and SetActive then has no effect.
    lstItem.clear();
    if (!gameMgr->gameInfo) return;
    for (int at = static_cast<int>(P::ePP_P); at <= static_cast<int>(P::ePP_RUNNER_3B); ++at) {
        const Player* player = GetPlayer(static_cast<P>(at));
        if (!player) continue;
        engine::Transform* anchor = AnchorOf(*player);
        HeadupNameTagItem* item = nullptr;
        if (anchor && anchor->childCount() > 0) {
            // Only the first child is examined, so a tag has to be the first object under its
            // anchor. If another object stands there, the player gets no tag.
            item = anchor->GetChild(0)->gameObject()->GetComponent<HeadupNameTagItem>();
            if (item) {
                item->Apply(player, IsMyTeam(*player));
                item->gameObject()->SetActive(false);
            }
        } else {
            item = CreateItem(*player);
        }
        if (item) lstItem.emplace_back(item);
    }
}

void HUDNameTag::SetActive(bool value) {
    // A handle whose tag was destroyed along with its character tests false and is skipped.
    for (const engine::Handle<HeadupNameTagItem>& item : lstItem)
        if (item) item->gameObject()->SetActive(value);
}

}  // namespace Match
