#include "match/sim/actors/ActorAnimation.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <typeinfo>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "foundation/EnumName.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/actors/E_PARAMETER_DEFENDER.h"
#include "match/sim/actors/IFielder.h"
#include "match/sim/actors/PlayerStateMachineBase.h"
#include "match/sim/actors/atk_batter.h"
#include "match/sim/actors/atk_common.h"
#include "match/sim/actors/atk_runner.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"

namespace Zelt::Mechanism {
namespace {

using P = E_PLAYER_POSITION;
using D = E_PARAMETER_DEFENDER;
using Kind = engine::AnimatorControllerParameterType;

// Not looked up yet in the graph played now.
constexpr int kUnknown = -2;
static_assert(kUnknown != engine::AnimatorController::kNone);

struct ResetParameterName {
    std::string_view name;
    Kind kind;
};

// The animator's player behaviours, as GetBehaviours<PlayerStateMachineBase> lists them. Whether a
// behaviour is one depends on its type alone, and an animator bound again makes copies of the same
// few types: the answer is kept by type. A type known by two type_info objects is only asked twice.
std::vector<PlayerStateMachineBase*> PlayerBehaviours(const engine::Animator& animator) {
    static thread_local std::unordered_map<const std::type_info*, bool> isPlayerBehaviour;
    std::vector<PlayerStateMachineBase*> found;
    for (const engine::AnimatorBehaviour& behaviour : animator.behaviours()) {
        if (!behaviour) continue;
        const auto& object = *behaviour;
        auto [kind, added] = isPlayerBehaviour.try_emplace(&typeid(object), false);
        if (added) kind->second = dynamic_cast<PlayerStateMachineBase*>(behaviour.get()) != nullptr;
        if (kind->second) found.push_back(static_cast<PlayerStateMachineBase*>(behaviour.get()));
    }
    return found;
}

}  // namespace

enum class ActorAnimation::ResetParameter : std::uint8_t {
    SituationType,
    SituationDetailType,
    CatcherCatchType,
    CatcherCatchDetailType,
    nPitcherThrowType,
    bPitcherThrow,
    bHit,
    bCatcherCatch,
    bCatcherCatchEnd,
    CatcherCatchTrigger,
    PitcherWait,
    Idle,
    bOut,
    bBunt,
    bReady,
    bBatterHit,
    nEventType,
    nEventDetailType,
    nHitStep,
    nSwing,
    nBatterValue,
    nRunStep,
    nRunnerValue,
    nRunnerEventValue,
    nEndType,
    nStrikeZone,
    fHitBlendX,
    fHitBlendY,
    tSituationP,
    tSituationC,
    tEvent,
    tCurrBatter,
    tRun,
    Count
};

namespace {

// By ActorAnimation::ResetParameter.
constexpr ResetParameterName kResetParameters[] = {
    {kEnumName<D::SituationType>, Kind::Int},
    {kEnumName<D::SituationDetailType>, Kind::Int},
    {kEnumName<D::CatcherCatchType>, Kind::Int},
    {kEnumName<D::CatcherCatchDetailType>, Kind::Int},
    {kEnumName<D::nPitcherThrowType>, Kind::Int},
    {kEnumName<D::bPitcherThrow>, Kind::Bool},
    {kEnumName<D::bHit>, Kind::Bool},
    {kEnumName<D::bCatcherCatch>, Kind::Bool},
    {kEnumName<D::bCatcherCatchEnd>, Kind::Bool},
    {"CatcherCatchTrigger", Kind::Trigger},
    {kEnumName<D::PitcherWait>, Kind::Trigger},
    {"Idle", Kind::Trigger},
    {kEnumName<atk_common::bOut>, Kind::Bool},
    {kEnumName<atk_batter::bBunt>, Kind::Bool},
    {kEnumName<atk_batter::bReady>, Kind::Bool},
    {kEnumName<atk_batter::bHit>, Kind::Bool},
    {kEnumName<atk_common::nEventType>, Kind::Int},
    {kEnumName<atk_common::nEventDetailType>, Kind::Int},
    {kEnumName<atk_batter::nHitStep>, Kind::Int},
    {kEnumName<atk_batter::nSwing>, Kind::Int},
    {kEnumName<atk_batter::nBatterValue>, Kind::Int},
    {kEnumName<atk_runner::nRunStep>, Kind::Int},
    {kEnumName<atk_runner::nRunnerValue>, Kind::Int},
    {kEnumName<atk_runner::nRunnerEventValue>, Kind::Int},
    {kEnumName<atk_runner::nEndType>, Kind::Int},
    {kEnumName<atk_batter::nStrikeZone>, Kind::Int},
    {kEnumName<atk_batter::fHitBlendX>, Kind::Float},
    {kEnumName<atk_batter::fHitBlendY>, Kind::Float},
    {kEnumName<D::tSituationP>, Kind::Trigger},
    {kEnumName<D::tSituationC>, Kind::Trigger},
    {kEnumName<atk_common::tEvent>, Kind::Trigger},
    {kEnumName<atk_common::tCurrBatter>, Kind::Trigger},
    {kEnumName<atk_common::tRun>, Kind::Trigger},
};

}  // namespace

ActorAnimation::ActorAnimation(Actor* owner) : actor(owner) {
    engine::GameObject* go = actor && actor->model ? actor->model->gameObject.get() : nullptr;
    actorObject = go;
    if (!go) return;
    engine::Animator* found = go->GetComponent<engine::Animator>();
    if (!found) {
        engine::Log::Error("[ACTOR] {0} has no animator", go->name());
        found = go->AddComponent<engine::Animator>();
    }
    animator_ = found;
}

ActorAnimation::~ActorAnimation() {
    if (!animator_ || !actor) return;
    // Not through the answers kept by type: an actor held by a thread's match is destroyed as the
    // thread ends, when those may already be gone.
    for (PlayerStateMachineBase* behaviour : animator_->GetBehaviours<PlayerStateMachineBase>())
        if (behaviour->actor() == actor) behaviour->Initialize(nullptr);
}

engine::Animator* ActorAnimation::animator() const { return animator_.get(); }

AnimatorEvent& ActorAnimation::AnimEvent() {
    static thread_local AnimatorEvent animEvent;
    return animEvent;
}

void ActorAnimation::Setting(ISetter* animSetter) {
    setter_ = animSetter;
    if (!setter_) return;
    setter_->SetActor(actor);
    Refresh(false);
}

bool ActorAnimation::Refresh(bool) {
    if (actorObject && actorObject->activeInHierarchy()) ResetStateMachine();
    return true;
}

void ActorAnimation::ResetStateMachine() {
    if (!animator_) return;
    const uint64_t set = animator_->behaviourSet();
    // The same behaviour objects (the set), not made afresh from the controller since (the bindings),
    // and no actor has handed any behaviour over since: each still serves this actor.
    if (served_ && served_->set == set && served_->bindings == animator_->bindings() &&
        served_->handOvers == PlayerStateMachineBase::HandOvers())
        return;
    if (stateMachinesSet_ != set) {
        constexpr size_t kKept = 4;
        auto kept = std::find_if(keptStateMachines_.begin(), keptStateMachines_.end(),
                                 [set](const auto& entry) { return entry.first == set; });
        if (kept == keptStateMachines_.end()) {
            if (keptStateMachines_.size() >= kKept) keptStateMachines_.erase(keptStateMachines_.begin());
            keptStateMachines_.emplace_back(set, PlayerBehaviours(*animator_));
            kept = keptStateMachines_.end() - 1;
        }
        stateMachines_ = kept->second;
        stateMachinesSet_ = set;
    }
    PlayerStateMachineBase::HandOver(stateMachines_, actor);
    served_ = Served{animator_->bindings(), set, PlayerStateMachineBase::HandOvers()};
}

void ActorAnimation::SetRuntimeAnimation() {
    std::shared_ptr<const engine::AnimatorController> source;
    if (!setter_ || !setter_->FindSrcAnimator(source) || !source) {
        engine::Log::Error("[ACTOR] {0} has no source controller", actorObject ? actorObject->name() : "");
        return;
    }
    if (animOverrideCtrl_ && animOverrideCtrl_->runtimeAnimatorController() == source) return;
    auto made = std::find_if(overrideCtrls_.begin(), overrideCtrls_.end(), [&source](const auto& ctrl) {
        return ctrl->runtimeAnimatorController() == source;
    });
    if (made == overrideCtrls_.end())
        made = overrideCtrls_.insert(made, std::make_shared<engine::AnimatorOverrideController>(source));
    animOverrideCtrl_ = *made;
    if (animator_) animator_->SetRuntimeAnimatorController(animOverrideCtrl_);
}

void ActorAnimation::Reset() {
    if (!actor) return;
    if (Utility::IsDefenser(actor->playerRole)) {
        ResetDefence();
    } else if (actor->isBatter() || actor->isRunner()) {
        ResetOffense();
    }
}

engine::Animator* ActorAnimation::ResetTarget() {
    engine::Animator* a = animator_.get();
    if (!a || !a->hasController() || !a->isActiveAndEnabled()) return nullptr;
    const engine::AnimatorController* graph = &a->runtimeAnimatorController()->graph();
    if (graph != resetGraph_) {
        static_assert(std::size(kResetParameters) == static_cast<std::size_t>(ResetParameter::Count));
        resetGraph_ = graph;
        resetIndexes_.assign(std::size(kResetParameters), kUnknown);
        untakenMoves_.reset();
    }
    return a;
}

// A move left untaken (a stop and a turn given in one step are taken one at a time) would be taken
// after the wait and lead the pitcher off the rubber, where no call to pitch reaches him. The
// situation triggers keep their own reset, which goes by role. Which parameters those are depends
// on the graph alone, so they are picked out once for it.
void ActorAnimation::DropUntakenMoves(engine::Animator& target) {
    if (!untakenMoves_) {
        untakenMoves_.emplace();
        for (int i = 0; i < target.parameterCount(); ++i) {
            const engine::AnimatorControllerParameter& p = target.GetParameter(i);
            if (p.type == Kind::Trigger && p.name != kEnumName<D::tSituationP> &&
                p.name != kEnumName<D::tSituationC>)
                untakenMoves_->push_back(i);
        }
    }
    target.ClearBoolsAt(*untakenMoves_);
}

int ActorAnimation::ResetIndex(const engine::Animator& target, ResetParameter parameter) {
    int& kept = resetIndexes_[static_cast<std::size_t>(parameter)];
    if (kept == kUnknown) {
        const ResetParameterName& p = kResetParameters[static_cast<std::size_t>(parameter)];
        kept = target.ParameterIndex(p.name, p.kind);
    }
    return kept;
}

void ActorAnimation::ResetWrite(engine::Animator* target, ResetParameter parameter, int value) {
    if (target) target->SetIntegerAt(ResetIndex(*target, parameter), value);
}

void ActorAnimation::ResetWrite(engine::Animator* target, ResetParameter parameter, float value) {
    if (target) target->SetFloatAt(ResetIndex(*target, parameter), value);
}

void ActorAnimation::ResetWrite(engine::Animator* target, ResetParameter parameter, bool value) {
    if (target) target->SetBoolAt(ResetIndex(*target, parameter), value);
}

void ActorAnimation::ResetDefence() {
    using R = ResetParameter;
    if (actor->dPlayer) actor->dPlayer->Reset(true);
    const P role = actor->playerRole;
    if (actor->isPitcher() || actor->isCatcher()) {
        engine::Animator* target = ResetTarget();
        for (R p : {R::SituationType, R::SituationDetailType, R::CatcherCatchType, R::CatcherCatchDetailType,
                    R::nPitcherThrowType})
            ResetWrite(target, p, 0);
        for (R p : {R::bPitcherThrow, R::bHit, R::bCatcherCatch, R::bCatcherCatchEnd})
            ResetWrite(target, p, false);
        // The match's actor in the role takes the triggers: mostly this one, written by index.
        if (Instance::GetActor(role) == actor) {
            for (R p : {R::tSituationP, R::tSituationC}) ResetWrite(target, p, false);
        } else {
            Instance::ResetTrigger_Defense(role);
        }
    }
    if (actor->isCatcher()) {
        // A catch called after the pitch was already over (hit at once, or ended at the plate) would
        // otherwise fire at the next pitch's first move and return the ball while it is in flight.
        ResetWrite(ResetTarget(), R::CatcherCatchTrigger, false);
        ForcePlayAnimation("DEFENDER.CATCHER.C_WAIT.HD_wait", 0, 0.0f);
    } else if (actor->isPitcher()) {
        const bool basesEmpty = AIFunc::GetRunnerCount(RunnerCountType::normal) == 0;
        engine::Animator* target = ResetTarget();
        if (target) DropUntakenMoves(*target);
        ResetWrite(target, R::nPitcherThrowType, basesEmpty ? 2 : 1);
        ResetWrite(target, R::PitcherWait, true);
    } else {
        ResetWrite(ResetTarget(), R::Idle, true);
    }
}

void ActorAnimation::ResetOffense() {
    using R = ResetParameter;
    const P role = actor->playerRole;
    if (Instance::GetActor(role) == actor) {
        engine::Animator* target = ResetTarget();
        for (R p : {R::tEvent, R::tCurrBatter, R::tRun}) ResetWrite(target, p, false);
    } else {
        Instance::ResetTrigger_Offense(role);
    }
    if (EventManager* events = Instance::EVENT_MANAGER()) {
        if (actor->isBatter())
            events->OnEvent_Offense(OFFENSE_EVENT_TYPE::BatterWait, -1);
        else
            events->OnEvent_Offense(OFFENSE_EVENT_TYPE::RunnerWait, static_cast<int>(role));
    }
    engine::Animator* target = ResetTarget();
    for (R p : {R::bOut, R::bBunt, R::bReady, R::bBatterHit}) ResetWrite(target, p, false);
    for (R p : {R::nEventType, R::nEventDetailType, R::nHitStep, R::nSwing, R::nBatterValue, R::nRunStep,
                R::nRunnerValue, R::nRunnerEventValue, R::nEndType})
        ResetWrite(target, p, 0);
    ResetWrite(target, R::nStrikeZone, 5);
    ResetWrite(target, R::fHitBlendX, 0.0f);
    ResetWrite(target, R::fHitBlendY, 0.0f);
}

void ActorAnimation::ForcePlayAnimation(std::string_view szStateName, int layer, float normalizedTime) {
    if (!animator_ || !animator_->hasController()) return;
    // A state the graph lacks is played by name, so that the animator's warning names it.
    if (const int* hash = PlayableHash(szStateName, layer)) {
        animator_->Play(*hash, layer, normalizedTime);
    } else {
        animator_->Play(szStateName, layer, normalizedTime);
    }
}

const int* ActorAnimation::PlayableHash(std::string_view stateName, int layer) {
    // Bounded for names made at run time; the game's own are a handful.
    constexpr std::size_t kKept = 16;
    auto forced = std::find_if(forcedStates_.begin(), forcedStates_.end(),
                               [stateName](const ForcedState& state) { return state.name == stateName; });
    if (forced == forcedStates_.end()) {
        if (forcedStates_.size() >= kKept) return nullptr;
        forced = forcedStates_.insert(
            forced, {std::string(stateName), engine::Animator::StringToHash(stateName), {}, 0});
    }
    const std::shared_ptr<const engine::RuntimeAnimatorController>& played =
        animator_->runtimeAnimatorController();
    if (forced->controller == played && forced->layer == layer) return &forced->hash;
    // As the animator looks a state up: a layer past its last holds none.
    if (layer >= animator_->layerCount() ||
        played->graph().FindState(forced->hash, layer) == engine::AnimatorController::kNone)
        return nullptr;
    forced->controller = played;
    forced->layer = layer;
    return &forced->hash;
}

std::string ActorAnimation::GetNoPlayedTrigger() const {
    const engine::Animator* a = animator_.get();
    if (!a || !a->hasController()) return {};
    // By index: a controller declares each name once, so the index is the one its name finds.
    for (int i = 0, count = a->parameterCount(); i < count; ++i) {
        const engine::AnimatorControllerParameter& p = a->GetParameter(i);
        if (p.type == engine::AnimatorControllerParameterType::Trigger && a->GetBoolAt(i)) return p.name;
    }
    return {};
}

void ActorAnimation::Pause() {
    if (animator_) animator_->SetSpeed(0.0f);
}

void ActorAnimation::UnPause() {
    if (animator_) animator_->SetSpeed(1.0f);
}

void ActorAnimation::Remove() {
    if (setter_) setter_->SetActor(nullptr);
    animOverrideCtrl_.reset();
    overrideCtrls_.clear();
    stateMachines_.clear();
    stateMachinesSet_.reset();
    keptStateMachines_.clear();
    served_.reset();
    forcedStates_.clear();
    actor = nullptr;
    actorObject.Reset();
    setter_ = nullptr;
    animator_.Reset();
}

}  // namespace Zelt::Mechanism
