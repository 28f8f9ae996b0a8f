/*
 * Prepares the player models of a match and puts players on the field as actors. Load fills a home
 * and an away list with hidden model copies, keyed by player id and costume. The batter, pitcher,
 * defender and runner methods then pick a player and a side and go through CreatePlayer, which
 * reuses the listed copy or makes one, builds the actor and initializes the player with it. Teams
 * are reached through gameMgr, so without it these methods find nobody. Destoy gives the copies
 * back and lets go of gameMgr.
 */
#include "match/characters/PlayerManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "foundation/EnumName.h"
#include "match/characters/IGameManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAnimation.h"
#include "match/characters/ResourceCache.h"
#include "match/characters/Team.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "model/PlayerBase.h"

namespace {

using P = E_PLAYER_POSITION;
using Sim = Zelt::Mechanism::Instance;

bool BatsLeft(const PlayerBase& card) { return card.isLeftHit(); }

bool ThrowsLeft(const PlayerBase& card) {
    const PlayerHand hand = card.playerHand();
    return hand == PlayerHand::LTRH || hand == PlayerHand::LTLH || hand == PlayerHand::LTBH;
}

bool PitchesLeft(const PlayerBase& card) { return card.IsLeftThrowHand(true); }

}  // namespace

PlayerHash::PlayerHash(int playerTID, int costumeID, engine::GameObject* go)
    : playerTID(playerTID), costumeID(costumeID), go(go) {}

void PlayerManager::Initialize(bool simulator) {
    // The load step is only registered here and runs when the game manager calls it. The callback
    // holds a bare this, so the manager must still exist by then.
    if (!simulator && gameMgr) gameMgr->AddPlayerLoad([this] { return Load(); });
}

bool PlayerManager::Load() {
    if (gameMgr) {
        MakePlayerObjectHash(gameMgr->GetTeam(true), true);
        MakePlayerObjectHash(gameMgr->GetTeam(false), false);
    }
    Zelt::Mechanism::AnimatorEvent& events = Zelt::Mechanism::ActorAnimation::AnimEvent();
    // The events come from a static call and are not owned by this manager, so earlier
    // registrations are removed before new ones are added. RegisterActMoments has to stay below
    // this line for the same reason.
    events.Remove();
    events.Register(Zelt::Mechanism::AnimatorEvent::Type::AttachBall2Hand, [] {
        // The event manager is looked up when the event fires, not when it is registered, so one
        // that is replaced or gone by then is handled.
        if (Zelt::Mechanism::EventManager* manager = Sim::EVENT_MANAGER()) manager->OnAttachBall2Hand();
    });
    using Moment = Zelt::Mechanism::AnimatorEvent::Type;
    // The start and end of a delivery are moments the match takes no action on.
    events.Register(Moment::ThrowStart, [] {});
    events.Register(Moment::ThrowEnd, [] {});
    if (gameMgr) gameMgr->RegisterActMoments(events);
    return true;
}

void PlayerManager::Destoy() {
    // The copies belong to this match: left behind they would keep animating through the next ones.
    for (const std::vector<PlayerHash>* list : {&listHomePlayer, &listAwayPlayer}) {
        for (const PlayerHash& hash : *list) {
            // An entry can be without an object: a model that could not be made is listed all the
            // same.
            if (engine::GameObject* go = hash.go.get()) engine::GameObject::Destroy(go);
        }
    }
    listHomePlayer.clear();
    listAwayPlayer.clear();
    // From here on the team getters return null, so a late call to create a player ends without
    // effect.
    gameMgr = nullptr;
}

void PlayerManager::MakePlayerObjectHash(Match::Team* team, bool bHomeTeam) {
    if (!team) return;
    auto prepare = [&](Match::Player* player, P position) {
        if (!player || !player->playerBase) return;
        engine::GameObject* go = nullptr;
        // A player who appears twice, for instance among both batters and pitchers, gets one copy
        // per costume.
        if (GetPlayerObject(bHomeTeam, player->playerTID(), player->costumeNo(), false, false, go) >= 0)
            return;
        go = CreatePlayerObject(player, position, bHomeTeam);
        // Listed even when go is null. CreatePlayer then finds the entry, sees no object and gives
        // up, without trying the same model again.
        AddPlayerHash(bHomeTeam, player->playerTID(), player->costumeNo(), false, false, go);
        if (go) go->SetActive(false);
    };
    for (Match::Player* player : team->batters) prepare(player, P::ePP_BATTER);
    for (Match::Player* player : team->pitchers) prepare(player, P::ePP_P);
}

int PlayerManager::AddPlayerHash(bool bHomeTeam, int playerTID, int costumeID, bool bLeft, bool bAtk,
                                 engine::GameObject* go) {
    engine::GameObject* found = nullptr;
    const int index = GetPlayerObject(bHomeTeam, playerTID, costumeID, bLeft, bAtk, found);
    // An existing entry wins and the object passed in is not stored, so callers look the player up
    // before making a copy.
    if (index >= 0) return index;
    List(bHomeTeam).emplace_back(playerTID, costumeID, go);
    return static_cast<int>(List(bHomeTeam).size()) - 1;
}

// The index tells whether an entry exists, and go whether it has an object: an index of 0 or more
// can come with a null go. The two flags play no part in the match.
int PlayerManager::GetPlayerObject(bool bHomeTeam, int playerTID, int costumeID, bool, bool,
                                   engine::GameObject*& go) const {
    const std::vector<PlayerHash>& list = List(bHomeTeam);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].playerTID == playerTID && list[i].costumeID == costumeID) {
            go = list[i].go.get();
            return static_cast<int>(i);
        }
    }
    go = nullptr;
    return -1;
}

engine::GameObject* PlayerManager::CreatePlayerObject(Match::Player* player, P ePosition, bool bHomeTeam) {
    if (!player || !player->playerBase) return nullptr;
    const PlayerCostumeData* row = player->playerBase->partsData();
    if (!row) return nullptr;
    engine::GameObject* copy = ResourceCache::CopyModel(row->model_name);
    if (!copy) return nullptr;
    // Without a parent the copy is still returned, under the name it came with; CreatePlayer names
    // it later in any case.
    if (engine::Transform* parent = GetPlayerParents(ePosition, bHomeTeam)) {
        copy->transform()->SetParent(parent, false);
        copy->SetName(std::string(EnumToName(ePosition)));
    }
    return copy;
}

engine::Transform* PlayerManager::GetPlayerParents(P eRole, bool bHome) {
    const int role = static_cast<int>(eRole);
    const char* name = nullptr;
    if (role >= 1 && role <= 13)
        name = bHome ? "[_HOME]" : "[_AWAY]";
    else if (eRole == P::ePP_COACH_1B || eRole == P::ePP_COACH_3B)
        name = "[COACH]";
    // The parents are scene objects found by name. A role without a name here, or a scene without
    // the object, gives null, and the copy is then left unparented.
    engine::GameObject* parent = name ? engine::GameObject::Find(name) : nullptr;
    return parent ? parent->transform() : nullptr;
}

bool PlayerManager::CreatePlayer(Match::Player* player, P ePosition, bool bLeftThrow, bool) {
    if (!player || !player->playerBase) return false;
    const bool home = player->isHomeTeam;
    engine::GameObject* go = nullptr;
    if (GetPlayerObject(home, player->playerTID(), player->costumeNo(), false, false, go) < 0) {
        go = CreatePlayerObject(player, ePosition, home);
        AddPlayerHash(home, player->playerTID(), player->costumeNo(), false, false, go);
    }
    if (!go) return false;
    // A reused copy may carry the name of an earlier role, such as a batter who is now a runner.
    // The name has to follow the role because ShownBatter finds the batter by it.
    go->SetName(std::string(EnumToName(ePosition)));
    // Made before the actor, which receives it as a raw pointer; the player keeps ownership, and
    // an existing one is used again.
    if (!player->playerAnimation) player->playerAnimation = std::make_unique<PlayerAnimation>();
    Zelt::Mechanism::Actor* actor = Sim::CreateActor(
        home, player->playerTID(), go, ePosition, bLeftThrow, player->playerBase->pitcherHand(),
        player->playerAnimation.get(), player->costumeNo(), player->playerTID(), player->playerTID());
    if (!actor) return false;
    // The result of this step is what the caller gets; the AI is set up whichever way it turns
    // out.
    const bool ok = player->Initialize(bLeftThrow, actor, false);
    Sim::SetupAI(actor);
    return ok;
}

engine::GameObject* PlayerManager::ShownBatter() const {
    const std::string_view name = EnumToName(P::ePP_BATTER);
    engine::GameObject* found = nullptr;
    for (const std::vector<PlayerHash>* list : {&listHomePlayer, &listAwayPlayer}) {
        for (const PlayerHash& hash : *list) {
            engine::GameObject* go = hash.go.get();
            // The name alone is not enough: Load gives the hidden copies of a team's batters the
            // same name, so only one active in the scene and not about to be destroyed counts.
            if (!go || go->destroyRequested() || !go->activeInHierarchy() || go->name() != name) continue;
            // Two of them: the one the scene holds first.
            if (found) return engine::GameObject::Find(name);
            found = go;
        }
    }
    return found;
}

void PlayerManager::CreateBatter() {
    // Hidden before the new batter is looked up, so the old one disappears even when nobody
    // follows.
    if (engine::GameObject* previous = ShownBatter()) previous->SetActive(false);
    Match::Team* attack = attackTeam();
    Match::Player* batter = attack ? attack->curBatter() : nullptr;
    if (!batter || !batter->playerBase) return;
    bool left = BatsLeft(*batter->playerBase);
    Match::Team* defense = defenseTeam();
    Match::Player* pitcher = defense ? defense->pitcher() : nullptr;
    // A switch batter stands opposite the pitcher's arm: a left-handed pitcher makes left false, a
    // right-handed one makes it true. Without a pitcher the card's own side stands.
    if (pitcher && pitcher->playerBase && batter->IsSwitchBatter())
        left = !pitcher->playerBase->IsLeftThrowHand(true);
    if (CreatePlayer(batter, P::ePP_BATTER, left, true)) Sim::SetActorActive(P::ePP_BATTER, true);
}

void PlayerManager::CreatePitcher() {
    Match::Team* defense = defenseTeam();
    Match::Player* pitcher = defense ? defense->pitcher() : nullptr;
    if (!pitcher || !pitcher->playerBase) return;
    if (CreatePlayer(pitcher, P::ePP_P, PitchesLeft(*pitcher->playerBase), false))
        Sim::SetActorActive(P::ePP_P, true);
}

void PlayerManager::CreateDefender() {
    Match::Team* defense = defenseTeam();
    if (!defense) return;
    if (Match::Player* catcher = defense->catcher()) {
        // The catcher is created with the left flag off, without asking the card. If this fails no
        // fielder is created either, while a fielder that fails below is skipped on its own.
        if (!CreatePlayer(catcher, P::ePP_C, false, false)) return;
        Sim::SetActorActive(P::ePP_C, true);
    }
    // Runs from first base to right field, ends included. The casts rely on PlayerPosition and
    // E_PLAYER_POSITION using the same numbers for these positions.
    for (int position = static_cast<int>(P::ePP_1B); position <= static_cast<int>(P::ePP_RF); ++position) {
        Match::Player* fielder = defense->GetDefender(static_cast<PlayerPosition>(position));
        if (!fielder || !fielder->playerBase) continue;
        const P role = static_cast<P>(position);
        if (CreatePlayer(fielder, role, ThrowsLeft(*fielder->playerBase), false))
            Sim::SetActorActive(role, true);
    }
}

void PlayerManager::CreateRunner(P eRole, int nCardTID) {
    Match::Team* attack = attackTeam();
    if (!attack) return;
    for (size_t i = 0; i < attack->batters.size(); ++i) {
        Match::Player* batter = attack->batters[i];
        // Looks for the card in the batting list, and the first match is taken. A card that is not
        // on the attacking team changes nothing.
        if (!batter || batter->playerTID() != nCardTID) continue;
        batter->SetActorPosition(eRole);
        SetRunner(eRole, static_cast<int>(i));
        return;
    }
}

void PlayerManager::SetRunner(P eType, int nOrder) {
    Match::Team* attack = attackTeam();
    if (!attack || nOrder < 0 || nOrder >= static_cast<int>(attack->batters.size())) return;
    Match::Player* batter = attack->batters[nOrder];
    if (!batter || !batter->playerBase) return;
    // A runner takes the batting side of the card; the adjustment for switch batters is made in
    // CreateBatter only.
    if (CreatePlayer(batter, eType, BatsLeft(*batter->playerBase), true)) Sim::SetActorActive(eType, true);
}

Match::Player* PlayerManager::GetPlayer(P position) const {
    const int value = static_cast<int>(position);
    // Each range has its own source: fielders come from the defending team, the batter from the
    // attacking team's current one, and runners from the actors on the bases. Any other position
    // gives null.
    if (value >= static_cast<int>(P::ePP_P) && value <= static_cast<int>(P::ePP_RF)) {
        Match::Team* defense = defenseTeam();
        return defense ? defense->GetDefender(static_cast<PlayerPosition>(value)) : nullptr;
    }
    if (position == P::ePP_BATTER) {
        Match::Team* attack = attackTeam();
        return attack ? attack->curBatter() : nullptr;
    }
    if (position >= P::ePP_RUNNER_1B && position <= P::ePP_RUNNER_3B) return GetRunner(position);
    return nullptr;
}

Match::Player* PlayerManager::GetRunner(P position) const {
    // The base itself is not recorded in the team, so the actor standing in that role supplies the
    // card id by which the batter is found. Without an actor there the base has no runner.
    const Zelt::Mechanism::Actor* actor = Sim::GetActor(position);
    Match::Team* attack = attackTeam();
    return actor && attack ? attack->FindBatter(actor->cardTID) : nullptr;
}

Match::GameInfo* PlayerManager::gameInfo() const { return gameMgr ? gameMgr->GetGameInfo() : nullptr; }

Match::Team* PlayerManager::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }

Match::Team* PlayerManager::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
