/*
 * Keeps two sets of markers: the runners' in lstRunner, and up to three fielders remembered by
 * role as current, previous and past. Both sets get their markers through ItemOf, which reuses the
 * one on a player's mount or has CreateItem make it. The colour comes from isMyTeam, which tells
 * whether the attacking side is the user's and is refreshed by SetRunner, so fielders take its
 * opposite.
 */
#include "match/presentation/TeamProjectorManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "match/characters/IGameManager.h"
#include "match/characters/ResourceCache.h"
#include "match/characters/Team.h"
#include "match/presentation/ProjectorItem.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"

namespace {

using P = E_PLAYER_POSITION;

engine::GameObject* MountOf(P role) {
    const Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::GetActor(role);
    return actor && actor->model ? actor->model->projectorRoot.get() : nullptr;
}

void Show(ProjectorItem* item, bool active) {
    if (item) item->gameObject()->SetActive(active);
}

}  // namespace

// Without a manager, game info or attacking team the answer is false.
bool TeamProjectorManager::AttackIsMine() const {
    const Match::Team* attack = gameMgr && gameMgr->GetGameInfo() ? gameMgr->attackTeam() : nullptr;
    return attack && attack->isMyTeam();
}

ProjectorItem* TeamProjectorManager::CreateItem(engine::GameObject* model) {
    engine::GameObject* go =
        engine::Template::Instantiate("InGame/ProjectorItem", model ? model->transform() : nullptr);
    if (!go) {
        engine::Log::Error("[Item] Not exist : InGame, ProjectorItem");
        return nullptr;
    }
    auto* item = go->AddComponent<ProjectorItem>();
    item->SetMaterial(ResourceCache::FindMaterial("Projector_My"),
                      ResourceCache::FindMaterial("Projector_Order"));
    item->SetColor(isMyTeam);
    go->SetActive(true);
    // Every new marker lands in the runners' list, even a fielder's; FindThrowPlayerItem takes
    // that one out again.
    lstRunner.emplace_back(item);
    return item;
}

ProjectorItem* TeamProjectorManager::ItemOf(P role, bool& created) {
    created = false;
    engine::GameObject* mount = MountOf(role);
    if (!mount) return nullptr;
    if (mount->transform()->childCount() > 0)
        if (auto* item = mount->transform()->GetChild(0)->gameObject()->GetComponent<ProjectorItem>())
            return item;
    // Set even when CreateItem then returns null, so callers must check the item as well.
    created = true;
    return CreateItem(mount);
}

void TeamProjectorManager::SetRunner() {
    // Drops only the handles; the markers stay on their mounts, where ItemOf finds them again.
    lstRunner.clear();
    isMyTeam = AttackIsMine();
    for (P role : {P::ePP_BATTER, P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B}) {
        if (!Zelt::Mechanism::Instance::IsActorActive(role)) continue;
        bool created = false;
        ProjectorItem* item = ItemOf(role, created);
        // CreateItem has already coloured, shown and listed a new marker; going on would list it
        // twice.
        if (!item || created) continue;
        item->SetColor(isMyTeam);
        Show(item, true);
        lstRunner.emplace_back(item);
    }
}

void TeamProjectorManager::SetRunnerActive(bool active) {
    for (const engine::Handle<ProjectorItem>& item : lstRunner) Show(item.get(), active);
}

ProjectorItem* TeamProjectorManager::FindThrowPlayerItem(P fielder) {
    bool created = false;
    ProjectorItem* item = ItemOf(fielder, created);
    // A fielder's marker is no runner's.
    if (created && !lstRunner.empty() && lstRunner.back().get() == item) lstRunner.pop_back();
    return item;
}

void TeamProjectorManager::SetCatcher(P fielder) {
    if (fielder == currCatcher) return;
    // Fielders A, B, C in turn leave A as past, B as previous and C as current, so A's marker is
    // hidden and the other two show.
    if (prevCatcher != P::ePP_NONE) pastCatcher = prevCatcher;
    prevCatcher = currCatcher;
    currCatcher = fielder;
    SetActiveThrowCather(true);
}

void TeamProjectorManager::SetActiveThrowCather(bool active) {
    // The past fielder must be hidden first, because he may also be the current one: after A, B, A
    // his marker is switched off here and on again below.
    if (pastCatcher != P::ePP_NONE) Show(FindThrowPlayerItem(pastCatcher), false);
    if (prevCatcher != P::ePP_NONE) Show(FindThrowPlayerItem(prevCatcher), active);
    if (currCatcher == P::ePP_NONE) return;
    ProjectorItem* item = FindThrowPlayerItem(currCatcher);
    // Only the current fielder is recoloured; the previous one keeps the colour he got when he was
    // current.
    if (item) item->SetColor(!isMyTeam);
    Show(item, active);
}

void TeamProjectorManager::SetActive(bool active) {
    SetRunnerActive(active);
    SetActiveThrowCather(active);
}

// Forgets the roles without hiding their markers.
void TeamProjectorManager::ClearThrowCather() { pastCatcher = prevCatcher = currCatcher = P::ePP_NONE; }
