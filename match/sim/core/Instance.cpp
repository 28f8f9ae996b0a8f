/*
 * Builds, replaces and tears down the managers and actors of the current simulation, and finds
 * actors, fielders and runners by role. Actors are owned by actorContainer, while the fielder
 * array and the offence coordinator are handed plain pointers to the AI parts inside them.
 * CreateActor therefore comes first and SetupAI second, and a role can be looked up only after
 * SetupAI has registered its part. The animation calls check the position, resolve it to an actor
 * and pass that on to AniParamFunc.
 */
#include "match/sim/core/Instance.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/EnumName.h"
#include "match/ball/BallManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/E_PARAMETER_DEFENDER.h"
#include "match/sim/actors/IFielder.h"
#include "match/sim/actors/PlayerStateBehaviourTypes.h"
#include "match/sim/actors/atk_common.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/IDefence.h"
#include "match/sim/core/Option.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/InfoContainer.h"

namespace Zelt::Mechanism {
namespace {

// The match's records beneath the simulation read its situation record through this lookup.
[[maybe_unused]] const bool kInfoLookup = (InfoContainer::SetCurrent(&Instance::INFO_CONTAINER), true);

// Reserved space, not a limit: a 49th actor makes the vector grow, and pointers to actors stay
// valid because each is held by its own unique_ptr.
constexpr int kActorCapacity = 48;
// Where a new actor waits, out of sight, until play places it.
constexpr engine::Vector3 kParkingPos{0.0f, -100.0f, -100.0f};

bool InRange(E_PLAYER_POSITION pos, E_PLAYER_POSITION first, E_PLAYER_POSITION last) {
    return pos >= first && pos <= last;
}
bool IsFieldRole(E_PLAYER_POSITION pos) {
    return InRange(pos, E_PLAYER_POSITION::ePP_P, E_PLAYER_POSITION::ePP_RF);
}
// The batter counts as an offence role along with the three runners, roles 10 to 13; fielding
// roles are 1 to 9, so the two ranges never overlap.
bool IsOffenceRole(E_PLAYER_POSITION pos) {
    return InRange(pos, E_PLAYER_POSITION::ePP_BATTER, E_PLAYER_POSITION::ePP_RUNNER_3B);
}

// A null setter is still handed to Setting, but no clips are applied then.
void SetUpAnimation(Actor& actor, ActorAnimation::ISetter* animSetter) {
    if (!actor.actorAnim) return;
    actor.actorAnim->Setting(animSetter);
    if (animSetter) animSetter->ApplyAnimationClip();
}

// A linear search by side and player id. A known key gives back the existing actor with whatever
// state it has; a new one goes to the end, which keeps registration order.
Actor& RegisteredActor(const Instance::Key& key) {
    auto& actors = Instance::Current().actorContainer;
    for (auto& [k, actor] : actors)
        if (k == key) return *actor;
    return *actors.emplace_back(key, std::make_unique<Actor>()).second;
}

}  // namespace

Instance::MANAGER::MANAGER() = default;
Instance::MANAGER::~MANAGER() = default;
Instance::MANAGER::MANAGER(MANAGER&&) noexcept = default;
Instance::MANAGER& Instance::MANAGER::operator=(MANAGER&&) noexcept = default;

void Instance::Initialize(bool netPlay) {
    PlayerStateBehaviourTypes::Register();
    MANAGER m;
    m.option = std::make_unique<Option>();
    m.option->Initialize(netPlay);
    // The reserved buffer moves into Current() along with m.
    m.actorContainer.reserve(kActorCapacity);
    // The old simulation goes first: the new managers below read the registry while they start.
    Current() = std::move(m);
    // From here on each manager is stored in Current() as soon as it is made, because the later
    // ones look up the earlier ones through Instance while starting. When ballManager initializes,
    // Info can be reached but offenseManager and callBackManager still read null, so changing this
    // order changes what each one finds.
    Current().defenseManager = IDefence::Make();
    Current().eventManager = std::make_unique<EventManager>();
    Current().Info = std::make_unique<InfoContainer>();
    Current().ballManager = std::make_unique<BallManager>();
    Current().ballManager->Initialize();
    Current().offenseManager = std::make_unique<OffenseManager>();
    Current().offenseManager->Initialize();
    Current().callBackManager = std::make_unique<CallBackManager>();
}

// Assigning an empty MANAGER destroys the actors as well and nulls the fielder array, so pointers
// obtained earlier from GetActor or GetFielder must not be used afterwards.
void Instance::Destroy() { Current() = MANAGER(); }

Actor* Instance::CreateActor(bool isHomeTeam, int playerID, engine::GameObject* goPlayer,
                             E_PLAYER_POSITION ePosition, bool bLeft, PlayerPitcherHand pitchHand,
                             ActorAnimation::ISetter* animSetter, int uniformTID, int uniqueID, int cardTID) {
    if (ePosition == E_PLAYER_POSITION::TOTAL) return nullptr;
    // The side is part of the key: player 7 at home is {1, 7} and away {0, 7}, two separate
    // actors. Calling again for the same key overwrites the role and defaults of the existing
    // actor, but lookups by role follow only after SetupAI.
    Actor& actor = RegisteredActor({isHomeTeam ? 1 : 0, playerID});
    actor.SetPlayerPosition(ePosition);
    actor.SetPlayerDefault(goPlayer, pitchHand, isHomeTeam, bLeft, uniqueID, cardTID, uniformTID);
    if (!goPlayer) return &actor;
    SetUpAnimation(actor, animSetter);
    if (actor.model) actor.model->SetPosition(kParkingPos, false);
    return &actor;
}

// The player id is ignored and the actor is set up as an away player. Since it is not in
// actorContainer, UpdateActor, Pause and SetAllActorActive do not reach it, and the caller has to
// drive it. It is placed at a default position instead of kParkingPos.
std::unique_ptr<Actor> Instance::CreateActor_Tool(int, engine::GameObject* goPlayer,
                                                  E_PLAYER_POSITION ePosition, bool bLeft,
                                                  PlayerPitcherHand pitchHand,
                                                  ActorAnimation::ISetter* animSetter, int uniformTID,
                                                  int uniqueID, int cardTID) {
    if (ePosition == E_PLAYER_POSITION::TOTAL) return nullptr;
    auto actor = std::make_unique<Actor>();
    actor->SetPlayerPosition(ePosition);
    actor->SetPlayerDefault(goPlayer, pitchHand, false, bLeft, uniqueID, cardTID, uniformTID);
    SetUpAnimation(*actor, animSetter);
    if (actor->model) actor->model->SetPosition({}, false);
    return actor;
}

void Instance::SetupAI(Actor* actor) {
    if (!actor) return;
    actor->SetDefenseAI();
    actor->SetRunnerAI();
    if (IsFieldRole(actor->playerRole)) {
        // Roles count from 1 and slots from 0: the pitcher, role 1, goes to slot 0 and the right
        // fielder, role 9, to slot 8. An earlier fielder in that slot is replaced.
        SetDPlayer(static_cast<int>(actor->playerRole) - 1, actor->dPlayer.get());
    } else if (IsOffenceRole(actor->playerRole)) {
        // Needs the aiRunner that SetRunnerAI has just set up. All four offence roles start as
        // OnBatterBox, runners on base included, and the direction is set before the coordinator
        // receives the runner.
        actor->aiRunner->SetRunDirection(runDirection::OnBatterBox);
        SetRunner(actor->aiRunner.get());
    }
}

// An index outside 0 to 8 is ignored, and null empties the slot. The array does not own the
// fielder, so the pointer is good only while its actor lives.
void Instance::SetDPlayer(int idx, IFielder* p) {
    if (idx >= 0 && idx < 9) Current().DPlayerArray[idx] = p;
}

IFielder* Instance::GetFielder(int idx) {
    return idx >= 0 && idx < 9 ? Current().DPlayerArray[idx] : nullptr;
}

// Goes by the fielder's present DefenseRole and not by slot, so it can differ from GetFielder(int)
// when a fielder plays a role other than that of his slot.
IFielder* Instance::GetFielder(E_PLAYER_POSITION pos) {
    Actor* actor = GetActor(pos);
    return actor ? actor->dPlayer.get() : nullptr;
}

// Without an offence coordinator the runner is dropped, so Initialize has to come before SetupAI.
void Instance::SetRunner(RunnerAI* p) {
    if (Current().offenseManager) Current().offenseManager->SetRunner(p);
}

RunnerAI* Instance::GetRunner(E_PLAYER_POSITION pos) {
    return Current().offenseManager ? Current().offenseManager->GetRunner(pos) : nullptr;
}

void Instance::DestroyRunner(E_PLAYER_POSITION pos) {
    if (Current().offenseManager) Current().offenseManager->DestroyRunner(pos);
}

Actor* Instance::GetActor(E_PLAYER_POSITION pos) {
    if (IsOffenceRole(pos)) {
        RunnerAI* runner = GetRunner(pos);
        return runner ? runner->GetActor() : nullptr;
    }
    // Slots are searched in order, so if two fielders report the same role the lower slot wins.
    for (IFielder* fielder : Current().DPlayerArray)
        if (fielder && fielder->DefenseRole() == pos) return fielder->GetActor();
    return nullptr;
}

void Instance::SetActorActive(E_PLAYER_POSITION p, bool active) {
    if (Actor* actor = GetActor(p)) actor->SetActive(active);
}

bool Instance::IsActorActive(E_PLAYER_POSITION p) {
    const Actor* actor = GetActor(p);
    return actor && actor->model && actor->model->gameObject && actor->model->gameObject->activeSelf();
}

void Instance::SetAllActorActive(bool active, bool runnerExeption) {
    // With runnerExeption runners are left as they are, neither shown nor hidden. The walk covers
    // registered actors that GetActor cannot find by role, too.
    for (auto& [key, actor] : Current().actorContainer)
        if (!(runnerExeption && actor->isRunner())) actor->SetActive(active);
}

void Instance::UpdateActor() {
    // Update must not register an actor: adding to actorContainer during this walk would
    // invalidate its iterators. The same goes for Pause and UnPause.
    for (auto& [key, actor] : Current().actorContainer) actor->Update();
}

void Instance::Pause() {
    for (auto& [key, actor] : Current().actorContainer) actor->Pause();
}

void Instance::UnPause() {
    for (auto& [key, actor] : Current().actorContainer) actor->UnPause();
}

void Instance::SetParameterInt(E_PLAYER_POSITION pos, std::string_view param, int value) {
    // The position is checked first, but a valid role may still be unfilled; AniParamFunc then
    // receives null.
    if (IsFieldRole(pos) || IsOffenceRole(pos)) AniParamFunc::SetInt(GetActor(pos), param, value);
}

void Instance::SetParameterBool(E_PLAYER_POSITION pos, std::string_view param, bool value) {
    if (IsFieldRole(pos) || IsOffenceRole(pos)) AniParamFunc::SetBool(GetActor(pos), param, value);
}

void Instance::SetParameterTrigger(E_PLAYER_POSITION pos, std::string_view param, bool resetOther) {
    if (IsFieldRole(pos)) {
        if (resetOther) ResetTrigger_Defense(pos);
    } else if (IsOffenceRole(pos)) {
        if (resetOther) AniParamFunc::ClearTriggers(GetActor(pos));
    } else {
        return;
    }
    // Set after the reset, which would otherwise wipe the trigger just fired.
    AniParamFunc::SetTrigger(GetActor(pos), param);
}

void Instance::ResetTrigger(E_PLAYER_POSITION pos, std::string_view param) {
    if (IsFieldRole(pos) || IsOffenceRole(pos)) AniParamFunc::ResetTrigger(GetActor(pos), param);
}

// The names are fixed as the program is built: every pitch resets them on every actor.
void Instance::ResetTrigger_Defense(E_PLAYER_POSITION pos) {
    ResetTrigger(pos, kEnumName<E_PARAMETER_DEFENDER::tSituationP>);
    ResetTrigger(pos, kEnumName<E_PARAMETER_DEFENDER::tSituationC>);
}

// Clears these three by name and leaves the actor's other triggers pending, unlike
// SetParameterTrigger with resetOther, which clears them all for an offence role.
void Instance::ResetTrigger_Offense(E_PLAYER_POSITION pos) {
    ResetTrigger(pos, kEnumName<atk_common::tEvent>);
    ResetTrigger(pos, kEnumName<atk_common::tCurrBatter>);
    ResetTrigger(pos, kEnumName<atk_common::tRun>);
}

}  // namespace Zelt::Mechanism
