/*
 * Runs a match state by state: OnEnter starts a state, OnUpdate advances the shared timer by one
 * fixed step and lets the state's handler ask for the next state, and OnExit cleans up behind it.
 * State changes are requests made through SetState to the game manager, while the match's facts
 * live in its GameInfo. A pitch passes through the throw states and ends in a hit or a throw end,
 * and either may lead to the Control state, where the ball is played out. The handlers tell the
 * simulation what happens by offence and defence events, so bodies, results and event data have to
 * be in place before the event that uses them. Sounds, cameras and name tags are optional and are
 * skipped when absent.
 */
#include "match/flow/BasePlayModule.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/decisions/DFieldFormationManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/flow/ActState.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameData.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameJumper.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/GameResult.h"
#include "match/flow/GameUtil.h"
#include "match/flow/HUDManager.h"
#include "match/flow/Instance.h"
#include "match/flow/PlayModuleInvoker.h"
#include "match/flow/PlayRecording.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/GameDirection.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/TeamProjectorManager.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "match/skill/SkillDirection.h"
#include "match/skill/SkillInfo.h"
#include "match/skill/SkillManager.h"
#include "model/PlayerBase.h"
#include "tables/GameGlobal.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/PlayerDefinePitch.h"
#include "tables/PlayerPitchStat.h"

namespace Match {

namespace {

namespace Sim = Zelt::Mechanism;
using GS = GameStateType;
using OE = Sim::OFFENSE_EVENT_TYPE;
using DE = Sim::DEFENSE_EVENT_TYPE;
using P = E_PLAYER_POSITION;

// Initialize registers the delayed call under this key and OnEnterThrow asks for it by the same
// key. Both must use the one constant, or the delayed call would not find its method.
constexpr const char* kEnterThrowCall = "OnEvent_Offense(EnterThrow)";

// Sounds, camera and directing play only in a match built with presentation.
// The shot shows the catcher's arm, so a pitch ends in his glove rather than vanishing.
bool CatcherArmInShot(const GameManager* gm) {
    const GameCamera* camera = gm ? gm->gameCamera.get() : nullptr;
    return camera && camera->isActiveCatcherArm();
}

// The name tags show while a ball is in play.
void Hud(const GameManager* gm, bool on) {
    if (gm && gm->hudManager) gm->hudManager->SetActive(on);
}

// Used when a play's picture is over: on leaving TurnEnd and on a home run. The thrower and
// catcher marks are dropped together with the view, so the ones set by OnEnterControl and
// MarkThrowCatcher do not carry over into the next play.
void HudAndProjectorsOff(const GameManager* gm) {
    Hud(gm, false);
    if (TeamProjectorManager* projectors = gm ? gm->teamProjectorMgr.get() : nullptr) {
        projectors->SetActive(false);
        projectors->ClearThrowCather();
    }
}

// The value PlayDirection returns is dropped here. Callers that need it to choose a fallback, such
// as PresentOffenseChange and DirectDefenceChange, go to GameDirection themselves.
void Direct(const GameManager* gm, IngameDirectionType type, P position = P::TOTAL) {
    if (GameDirection* directing = gm ? gm->gameDirection.get() : nullptr)
        directing->PlayDirection(type, position);
}

// Without an event manager the event is dropped silently, so the handlers send events without
// checking first. The same holds for Defense.
void Offense(OE type, int param = -1) {
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER()) events->OnEvent_Offense(type, param);
}

void Defense(DE type, int param = -1) {
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER()) events->OnEvent_Defense(type, param);
}

// The fielders leave the field for their dugout.
void FieldersOff() {
    const Sim::DefenseManager* defence = Sim::Instance::DEFENSE_MANAGER();
    if (Sim::DFieldFormationManager* formation = defence ? defence->FIELD_FORMATION_MANAGER() : nullptr)
        formation->OnEvent(Sim::FIELD_FORMATION_EVENT::Inning_End);
}

float DirectingTime(IngameDirectionInfo key) {
    return IngameDirectionInfoTBL::GetPlayTime(static_cast<int>(key));
}

// The pitcher's throwing hand, or the simulated release point without a pitcher on the field.
engine::Vector3 PitcherHandPosition() {
    const Sim::Actor* actor = Sim::Instance::GetActor(P::ePP_P);
    if (actor && actor->model && actor->model->throwHand)
        return actor->model->throwHand->transform()->position();
    // Also reached when the pitcher has an actor but no model or no throwing hand, so a ball path
    // can be built even without a visible body.
    return GameUtil::aiSimulPitchStart;
}

}  // namespace

// Delayed calls run on a component, so the module creates a scene object to carry one and keeps it
// in invoker. The object can be gone before the module is, which is why each use tests the handle
// again.
BasePlayModule::BasePlayModule() {
    engine::GameObject* go = engine::GameObject::Create("PlayModule");
    go->AddComponent<PlayModuleInvoker>();
    invoker = go;
}

BasePlayModule::~BasePlayModule() {
    if (engine::GameObject* go = invoker.get()) {
        // The registered call captures this. A pending one is cancelled before the object goes,
        // since firing later it would run on a destroyed module.
        if (auto* host = go->GetComponent<PlayModuleInvoker>()) host->CancelInvoke();
        engine::GameObject::Destroy(go);
    }
}

bool BasePlayModule::Initialize(GameManager* gm) {
    Module::Initialize(gm);
    // False selects the plain direction, the same choice OnSkillDirection makes when there is no
    // skill scene to show. A match therefore starts with no skill scene current.
    if (gm) gm->SetDirection(false);
    if (auto* host = invoker ? invoker->GetComponent<PlayModuleInvoker>() : nullptr)
        host->RegisterMethod(kEnterThrowCall, [this] { EnterThrow(); });
    return true;
}

// Nothing is released here: the invoker object and its registered call stay until the destructor.
void BasePlayModule::Destroy() {}

// True while a delayed call is pending. The one call this module queues there is the late
// EnterThrow from OnEnterThrow.
bool BasePlayModule::IsInvoking() const {
    const auto* host = invoker ? invoker->GetComponent<PlayModuleInvoker>() : nullptr;
    return host && host->IsInvoking();
}

// Forwards the request and changes nothing itself. A later request can replace an earlier one,
// which is why a handler should ask for a single state on each of its paths.
void BasePlayModule::SetState(GameStateType state, bool force) {
    if (gameMgr) gameMgr->SetGameState(state, force);
}

// Tells whether this side works out the result of a pitch the batter did not hit. For a team that
// is neither controlled nor computer run, OnEnterThrowEnd leaves the result already in GameInfo as
// it is. A missing team counts as not judged here.
bool BasePlayModule::JudgedHere(const Team* team) { return team && (team->isControl() || team->isAI()); }

// These lookups give null without a manager, and they are made anew on each call so that they
// follow the current teams and direction. Optional parts such as sound or camera are tested by the
// callers, but handlers such as OnEnterHit use gameInfo() directly and need a match that has one.
GameInfo* BasePlayModule::gameInfo() const { return gameMgr ? gameMgr->gameInfo.get() : nullptr; }
GameAct* BasePlayModule::gameAct() const { return gameMgr ? gameMgr->gameAct.get() : nullptr; }
GameSound* BasePlayModule::gameSound() const { return gameMgr ? gameMgr->gameSound.get() : nullptr; }
GameCamera* BasePlayModule::gameCamera() const { return gameMgr ? gameMgr->gameCamera.get() : nullptr; }
Direction* BasePlayModule::gameDirection() const { return gameMgr ? gameMgr->direction : nullptr; }
SkillDirection* BasePlayModule::skillDirection() const {
    return gameMgr ? gameMgr->skillDirection.get() : nullptr;
}
GameDirection* BasePlayModule::commonDirection() const {
    return gameMgr ? gameMgr->gameDirection.get() : nullptr;
}
GameInterface* BasePlayModule::gameInterface() const {
    return gameMgr ? gameMgr->gameInterface.get() : nullptr;
}
Team* BasePlayModule::defenseTeam() const { return gameMgr ? gameMgr->defenseTeam() : nullptr; }
Team* BasePlayModule::attackTeam() const { return gameMgr ? gameMgr->attackTeam() : nullptr; }
Player* BasePlayModule::pitcher() const { return defenseTeam() ? defenseTeam()->pitcher() : nullptr; }
Player* BasePlayModule::catcher() const { return defenseTeam() ? defenseTeam()->catcher() : nullptr; }
Player* BasePlayModule::batter() const { return attackTeam() ? attackTeam()->curBatter() : nullptr; }
BallManager* BasePlayModule::ballMgr() const { return gameMgr ? gameMgr->ballMgr : nullptr; }
PlayerManager* BasePlayModule::playerMgr() const { return gameMgr ? gameMgr->playerMgr.get() : nullptr; }

SkillManager* BasePlayModule::skillMgr() const { return gameMgr ? gameMgr->skillMgr.get() : nullptr; }
HUDManager* BasePlayModule::hudMgr() const { return gameMgr ? gameMgr->hudManager.get() : nullptr; }
TeamProjectorManager* BasePlayModule::projectorMgr() const {
    return gameMgr ? gameMgr->teamProjectorMgr.get() : nullptr;
}
GameResult* BasePlayModule::gameResult() const {
    DataManager* data = gameMgr ? Instance::dataMgr() : nullptr;
    return data ? &data->gameResult : nullptr;
}

void BasePlayModule::OnEffectSkill(GameStateType state) {
    SkillManager* skills = skillMgr();
    if (!skills) return;
    skills->OnEffectSkill(state);
    skills->OnEffectSkillFX();
}

// Does the work common to all states first and then the state's own. The order matters: the timer
// and the cleared direction have to be ready before a handler starts its sounds and cameras.
void BasePlayModule::OnEnter(GameStateType state) {
    // The kept turn-end answer belongs to the state being left, so the new one must work it out
    // afresh.
    keptTurnEnd = {};
    engine::Time::SetTimeScale(CalcTimeScale(state));
    timer.Active(true);
    // Cleared before the switch because many handlers start a direction of their own, which a
    // later clear would wipe out.
    if (GameDirection* directing = commonDirection()) directing->Clear();
    if (gameMgr && gameMgr->gameJumper) gameMgr->gameJumper->SetSkipDelayTime();
    switch (state) {
        case GS::Wait:
            Direct(gameMgr, IngameDirectionType::Wait_01);
            OnEnterWait();
            break;
        case GS::Interrupt:
            Direct(gameMgr, IngameDirectionType::Wait_01);
            OnEnterInterrupt();
            break;
        case GS::MatchInfo:
            OnEnterMatchInfo();
            break;
        case GS::PitcherAdmission:
            OnEnterPitcherAdmission();
            break;
        case GS::BatterAdmission:
            OnEnterBatterAdmission();
            break;
        case GS::Ready2Hit:
            OnEnterReady2Hit();
            break;
        case GS::ThrowWait:
            OnEnterThrowWait();
            break;
        // The three throw entries read the match's own pitchInfo, so the pitch must have been
        // filled in before the state is requested.
        case GS::ThrowStart:
            OnEnterThrowStart(gameInfo()->pitchInfo);
            break;
        case GS::ThrowDirecting:
            OnEnterThrowDirecting(gameInfo()->pitchInfo);
            break;
        case GS::Throw:
            OnEnterThrow(gameInfo()->pitchInfo);
            break;
        case GS::HitDirecting:
            OnEnterHitDirecting();
            break;
        // A pitch is over either here or in ThrowEnd, and both end the call to pitch before their
        // own work.
        case GS::Hit:
            EndCallToPitch();
            OnEnterHit();
            break;
        case GS::ThrowEnd:
            EndCallToPitch();
            OnEnterThrowEnd();
            break;
        case GS::ThrowWildPitch:
            OnEnterThrowWildPitch();
            break;
        case GS::Control:
            OnEnterControl();
            break;
        case GS::HomeRun:
            OnEnterHomeRun();
            break;
        case GS::Score:
            OnEnterScore();
            break;
        case GS::TurnEnd:
            OnEnterTurnEnd();
            break;
        case GS::ChangeInning:
            OnEnterChangeInning();
            break;
        case GS::ChangePlayer:
            OnEnterChangePlayer();
            break;
        case GS::Pause:
            OnEnterPause();
            break;
        case GS::GameEnd:
            OnEnterGameEnd();
            break;
        case GS::GameExit:
            OnEnterGameExit();
            break;
        // ChangeInningEnd comes through here. It needs no entry of its own, but the shared start
        // above still matters to it: it switches on the timer that OnUpdateChangeInning stopped.
        default:
            break;
    }
}

// Left standing, the call to pitch starts another delivery once the pitcher is back on the rubber,
// while the next pitch is still to come.
void BasePlayModule::EndCallToPitch() { Sim::Instance::SetParameterBool(P::ePP_P, "bPitcherThrow", false); }

// Counts how many fixed steps a countdown stays at zero or above, up to kMaxQuietFrames. It
// repeats the additions instead of dividing, so rounding falls as it does in the real countdown.
// With a step of 0.02, a value of 0.05 goes to 0.03, then 0.01, then -0.01, which is outside.
int BasePlayModule::FramesBeforeZero(float left) const {
    // left - step is left + (-step) exactly, so the run adds the negated step.
    return countdownRun.Count(left, -engine::Time::fixedDeltaTime(), StepRun::Inside::AtLeast, 0.0f,
                              kMaxQuietFrames);
}

// Counts the steps for which the state's timer stays below its play time, adding the same step as
// OnUpdate does so that both cross the limit together. A stopped timer gives zero, since no end is
// coming closer. MatchInfo lasts 10 seconds, so at a step of 0.02 it has about 500 steps, cut to
// kMaxQuietFrames if that is less.
int BasePlayModule::PlayTimeFrames(GameStateType state) const {
    if (!timer.Active()) return 0;
    return playTimeRun.Count(timer.Time(), engine::Time::fixedDeltaTime(), StepRun::Inside::Below,
                             GetPlayTime(state), kMaxQuietFrames);
}

// Gives the steps that can pass with nothing to do. The states listed have updates that only wait
// for the play time to run out. A state whose update gains work on every step must leave this
// list, or that work would be missed.
int BasePlayModule::QuietFrames(GameStateType state) const {
    switch (state) {
        case GS::MatchInfo:
        case GS::PitcherAdmission:
        case GS::ChangeInning:
            return PlayTimeFrames(state);
        default:
            return 0;
    }
}

// Compares the current direction with the skill direction by pointer, so merely owning a skill
// direction does not count as playing one.
bool BasePlayModule::SkillDirecting() const {
    return gameMgr && gameMgr->skillDirection && gameMgr->direction == gameMgr->skillDirection.get();
}

void BasePlayModule::OnUpdate(GameStateType state) {
    // A stopped timer freezes the whole state, handler included. Handlers use this to make sure
    // they ask for the next state only once.
    if (!timer.Active()) return;
    // Time moves before the handler runs, so the handler sees a time that already includes this
    // step.
    timer.Time(timer.Time() + engine::Time::fixedDeltaTime());
    // The skill scene runs on unscaled time, so the time scale OnEnter sets for the state does not
    // slow it down or speed it up.
    if (SkillDirecting()) gameMgr->skillDirection->Update(engine::Time::unscaledDeltaTime());
    switch (state) {
        case GS::Wait:
            OnUpdateWait();
            break;
        case GS::Interrupt:
            OnUpdateInterrupt();
            break;
        case GS::MatchInfo:
            OnUpdateMatchInfo();
            break;
        case GS::PitcherAdmission:
            OnUpdatePitcherAdmission();
            break;
        case GS::BatterAdmission:
            OnUpdateBatterAdmission();
            break;
        case GS::Ready2Hit:
            OnUpdateReady2Hit();
            break;
        case GS::ThrowDirecting:
            OnUpdateThrowDirecting();
            break;
        case GS::Throw:
            OnUpdateThrow();
            break;
        case GS::HitDirecting:
            OnUpdateHitDirecting();
            break;
        case GS::Hit:
            OnUpdateHit();
            break;
        case GS::ThrowEnd:
            OnUpdateThrowEnd();
            break;
        case GS::Control:
            // The markers only shape the picture: where no frame is drawn the thrower's lookup is
            // not worth a step. The state's entry still marks the catcher once.
            if (engine::Screen::framesDrawn()) MarkThrowCatcher();
            OnUpdateControl();
            break;
        case GS::HomeRun:
            OnUpdateHomeRun();
            break;
        case GS::Score:
            OnUpdateScore();
            break;
        case GS::TurnEnd:
            OnUpdateTurnEnd();
            break;
        case GS::ChangeInning:
            OnUpdateChangeInning();
            break;
        case GS::ChangeInningEnd:
            OnUpdateChangeInningEnd();
            break;
        case GS::ChangePlayer:
            OnUpdateChangePlayer();
            break;
        case GS::GameEnd:
            OnUpdateGameEnd();
            break;
        default:
            break;
    }
}

// Called with the state being left. States without a case have nothing to undo.
void BasePlayModule::OnExit(GameStateType state) {
    switch (state) {
        case GS::Wait:
            OnExitWait();
            break;
        case GS::PitcherAdmission:
            OnExitPitcherAdmission();
            break;
        case GS::BatterAdmission:
            OnExitBatterAdmission();
            break;
        case GS::ThrowDirecting:
            if (Direction* directing = gameDirection()) directing->OnExitThrowDirecting();
            break;
        case GS::HitDirecting:
            OnExitHitDirecting();
            break;
        case GS::TurnEnd:
            OnExitTurnEnd();
            break;
        case GS::ChangeInning:
            OnExitChangeInning();
            break;
        case GS::ChangeInningEnd:
            OnExitChangeInningEnd();
            break;
        case GS::ChangePlayer:
            OnExitChangePlayer();
            break;
        default:
            break;
    }
}

// Seconds a state lasts, from constants or from the direction table. The default is zero, so a
// state that should wait for its play time needs a case here.
float BasePlayModule::GetPlayTime(GameStateType state) const {
    using D = IngameDirectionInfo;
    const GameInfo* info = gameInfo();
    switch (state) {
        case GS::Interrupt:
            return 5.0f;
        case GS::Wait:
        case GS::MatchInfo:
            return 10.0f;
        case GS::PitcherAdmission:
            return DirectingTime(D::DirectionPitcherAdmissionTime);
        case GS::BatterAdmission:
            return DirectingTime(D::DirectionBatterAdmissionTime);
        case GS::ThrowWait:
            return 2.0f;
        case GS::Hit:
            return 0.7f;
        case GS::ThrowEnd:
            // A strikeout that leaves the side with three outs gets 1 second, as the inning change
            // follows, while one with one or two outs gets 2 seconds. Other pitches take the 1
            // second below.
            if (info && info->hitResult() == HitResult::StrikeOut) return info->outCount >= 3 ? 1.0f : 2.0f;
            return 1.0f;
        case GS::TurnEnd:
            return 1.0f;
        case GS::Control:
            // For a live play this is an upper limit read from the common table, not the length of
            // a direction.
            return static_cast<float>(IngameCommonTBL::GetData(IngameCommonData::PlayTimeOver));
        case GS::HomeRun:
            return DirectingTime(D::DirectionHomerunTime);
        case GS::Score:
            return DirectingTime(D::DirectionScoreTime);
        case GS::ChangeInning:
            return DirectingTime(D::DirectionChangeInningTime);
        case GS::ChangePlayer:
            return DirectingTime(D::DirectionChangePlayerTime);
        case GS::Pause:
            return DirectingTime(D::DirectionPauseTime);
        case GS::GameEnd:
            return DirectingTime(D::DirectionGameEndTime);
        case GS::GameExit:
            return DirectingTime(D::DirectionGameExitTime);
        default:
            return 0.0f;
    }
}

// Used at the start of the match and after each inning change. The bodies are created before the
// Setup event, so the fielders are there when the simulation sets up its defence.
void BasePlayModule::SetupDefence() {
    if (PlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateDefender();
    }
    Defense(DE::Setup);
}

void BasePlayModule::OnEnterMatchInfo() {
    if (GameSound* sound = gameSound()) sound->PlaySound(EffectSoundType::InGameStart);
    GameRecorder::OnGameStart();
    SetupDefence();
    if (gameMgr) {
        gameMgr->OnReset();
        gameMgr->RefreshPlayerStatus();
        gameMgr->RefreshPlayerRecord();
    }
    Direct(gameMgr, IngameDirectionType::Start);
}

void BasePlayModule::OnUpdateMatchInfo() {
    if (PlayTimeOver(GS::MatchInfo)) SetState(GS::PitcherAdmission);
}

void BasePlayModule::OnEnterPitcherAdmission() {
    if (GameAct* act = gameAct()) act->shift.OnDefenseFormation();
    if (GameDirection* directing = commonDirection()) directing->PlayPitchAdmissionDirection();
}

void BasePlayModule::OnUpdatePitcherAdmission() {
    if (!PlayTimeOver(GS::PitcherAdmission)) return;
    // With the timer stopped OnUpdate returns early, so the request below is made once. The next
    // OnEnter starts the timer again.
    timer.Active(false);
    SetState(GS::BatterAdmission);
}

// In a tie-break the runner is placed here for the start of play and in OnExitChangeInningEnd
// after an inning change, in both cases before the next batter comes up.
void BasePlayModule::OnExitPitcherAdmission() {
    if (gameMgr && gameMgr->isTieBreaking()) ActState::SetTieBreakingRunner();
}

// Prepares a new at-bat. It needs game info and does nothing without it, whereas the sound, camera
// and name tag parts are each skipped on their own.
void BasePlayModule::OnEnterBatterAdmission() {
    GameInfo* info = gameInfo();
    if (!info) return;
    info->ClearPitchingData();
    info->SetBatterGuide(true);
    // The batter is counted before ApplyBatterBuff reads the mode options, so the buff is decided
    // with this batter already included.
    info->modeOptionInfo.AddBatterCount();
    if (PlayerManager* players = playerMgr()) players->CreateBatter();
    GameRecorder::OnEnterAtBat(batter(), pitcher());
    ApplyBatterBuff(info->modeOptionInfo);
    if (gameMgr) {
        gameMgr->OnReset();
        gameMgr->RefreshPlayerRecord();
    }
    if (GameDirection* directing = commonDirection()) directing->PlayBatterAdmissionDirection();
    if (GameSound* sound = gameSound()) {
        // The old cheer has to stop before PlayCheer starts a new one, as in the other order the
        // stop would silence the new cheer. The full-count crowd of the last at-bat gives way to
        // the idle crowd in the same manner.
        sound->StopCheer(0.0f);
        ActState::PlayCheer();
        sound->StopSound(EffectSoundType::CrowdIdleFullcount, 0.0f);
        sound->PlaySound(EffectSoundType::CrowdIdle);
    }
    if (GameAct* act = gameAct()) {
        // The shift set for the last batter is undone before the fielders line up, so the new
        // formation does not build on it.
        act->shift.Reset();
        act->shift.OnDefenseFormation();
    }
    if (gameMgr && gameMgr->hudManager) gameMgr->hudManager->SetNameTag();
}

// Gives the current hitter the mode's power buff or takes it away. The reset matters as much as
// the set: without it a buff from an earlier at-bat would stay on the player.
void BasePlayModule::ApplyBatterBuff(const GameModeOptionInfo& options) {
    Player* hitter = batter();
    StatUnit* buff = hitter && hitter->playerBase ? hitter->playerBase->buffStatus() : nullptr;
    if (!buff) return;
    if (options.isBatterBuff())
        buff->Set(PlayerDetailStat::B_Power, options.batterBuff);
    else
        buff->Reset();
}

void BasePlayModule::OnExitBatterAdmission() {
    // The sound started in OnEnterMatchInfo plays on through both admissions and is stopped here.
    if (GameSound* sound = gameSound()) sound->StopSound(EffectSoundType::InGameStart, 0.5f);
}

// Gets both sides ready for the next pitch: view, runners' lead, events, and the ball in the
// pitcher's hand.
void BasePlayModule::OnEnterReady2Hit() {
    GameInfo* info = gameInfo();
    if (!info) return;
    // A batter who is already standing is kept, and only an inactive one is created again.
    if (PlayerManager* players = playerMgr(); players && !Sim::Instance::IsActorActive(P::ePP_BATTER))
        players->CreateBatter();
    // The timing is held once for the whole game, so it is set again for whoever bats now. A
    // substitute batter arrives here straight from ChangePlayer without passing BatterAdmission.
    if (const Player* hitter = batter()) GameGlobal::Inst().SetSwingHitTiming(hitter->getHitTiming());
    if (gameMgr) {
        gameMgr->OnReset();
        gameMgr->RefreshPlayerRecord();
    }
    // OnUpdateThrowDirecting branches on the release result, so the one from the last pitch must
    // not be left for the next.
    info->ResetReleaseResult();
    ActState::PlayCheer();
    if (GameCamera* camera = gameCamera()) camera->ClearCamera();
    const Team* batting = attackTeam();
    // The user sees the batter's view when his team bats. In all other cases, including a missing
    // team, the pitcher's view is shown.
    Direct(gameMgr, batting && batting->isMyTeam() ? IngameDirectionType::BatterView
                                                   : IngameDirectionType::PitcherView);
    if (GameAct* act = gameAct()) act->steal.OnLeadRunner();
    Offense(OE::EnterPitchAndSteal);
    Defense(DE::Ready2Hit);
    if (BallManager* ball = ballMgr()) {
        // The call is made even when the pitcher has no model, with null for the hand and the
        // body.
        const Sim::Actor* actor = Sim::Instance::GetActor(P::ePP_P);
        engine::GameObject* hand = actor && actor->model ? actor->model->throwHand.get() : nullptr;
        ball->CatchTheBall(hand, actor && actor->model && actor->model->gameObject
                                     ? actor->model->gameObject->transform()
                                     : nullptr);
    }
}

// The start shared by ThrowStart and ThrowDirecting. It starts the throw timer that OnEnterHit
// later reads as the time of the hit, and lays a sample path from the hand as it is now to the
// target at z = 0, the plate's plane. An unknown pitch gets no path, but the timer and the error
// mark are still set.
void BasePlayModule::EnterPitchStart(const PitchInfo& pitch) {
    if (gameMgr) gameMgr->FromPitcherThrowTimer.Active(true);
    BallManager* ball = ballMgr();
    if (const BallData* data = BallDataTBL::TryGetData(pitch.pitchTID); data && ball)
        ball->BuildSplinePoint_Sample(*data, pitch.ballMovement, PitcherHandPosition(),
                                      {pitch.pitchPos.x, pitch.pitchPos.y, 0.0f});
    if (Player* thrower = pitcher()) thrower->ActiveErrorMark(pitch.carelessPitch);
}

void BasePlayModule::OnEnterThrowStart(const PitchInfo& pitch) {
    EnterPitchStart(pitch);
    // The vector is stored before the two events so that it is there when they are handled. It
    // holds the indicator's position here, while OnEnterThrowDirecting stores the position of the
    // pitch itself.
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->SetEventParamterVector({pitch.indicatorPos.x, pitch.indicatorPos.y, 0.0f});
    Offense(OE::PitcherThrowMotionStart);
    Defense(DE::PitcherThrowMotionStart);
}

void BasePlayModule::OnEnterThrowDirecting(const PitchInfo& pitch) {
    EnterPitchStart(pitch);
    if (Sim::EventManager* events = Sim::Instance::EVENT_MANAGER())
        events->SetEventParamterVector({pitch.pitchPos.x, pitch.pitchPos.y, 0.0f});
    // Has to run before gameDirection() is asked: it decides whether the skill scene or the plain
    // direction is current, and the play call goes to that one.
    OnEffectSkillCutScene(GS::ThrowDirecting);
    if (Direction* directing = gameDirection()) directing->PlayThrowDirectingDirection();
}

// Asks the skills for a cut scene and passes it on. When none is picked a null still goes through,
// so a skill direction left over from an earlier state is switched back to the plain one.
void BasePlayModule::OnEffectSkillCutScene(GameStateType state) {
    SkillCutSceneInfo cutScene;
    SkillManager* skills = skillMgr();
    const bool picked = skills && skills->OnEffectSkillCutScene(state, cutScene);
    OnSkillDirection(state, picked ? &cutScene : nullptr);
}

void BasePlayModule::OnSkillDirection(GameStateType state, const SkillCutSceneInfo* cutScene) {
    if (!gameMgr) return;
    // A skill scene needs all three: a picked cut scene, a skill direction to play it, and one of
    // the two directing states. Anything else selects the plain direction.
    const bool skill =
        cutScene && gameMgr->skillDirection && (state == GS::ThrowDirecting || state == GS::HitDirecting);
    gameMgr->SetDirection(skill);
    if (skill) gameMgr->skillDirection->SetDirection(*cutScene);
}

// Once there is a release result the current direction drives the scene. While the result is still
// Max, the ball is moved along its path from here.
void BasePlayModule::OnUpdateThrowDirecting() {
    const GameInfo* info = gameInfo();
    if (!info) return;
    if (info->enum_pitchingResult() != PitchRelease::Max) {
        if (Direction* directing = gameDirection()) directing->OnUpdateThrowDirecting(timer.Time());
        return;
    }
    // Writes the floor back into the timer, so time goes on from there: a first step at 0.02
    // becomes 0.05, and with the same step the next is 0.07. OnUpdateThrow does the same, so the
    // ball is never placed at the very start of its path.
    if (timer.Time() < 0.05f) timer.Time(0.05f);
    if (BallManager* ball = ballMgr()) ball->UpdateBallLocation(timer.Time(), info->ballReachTime());
}

void BasePlayModule::OnEnterHitDirecting() {
    OnEffectSkillCutScene(GS::HitDirecting);
    if (Direction* directing = gameDirection()) directing->PlayHitDirectingDirection();
}

void BasePlayModule::OnUpdateHitDirecting() {
    // The directing launches the user's batted ball once its time is over.
    if (Direction* directing = gameDirection()) directing->OnUpdateHitDirecting(timer.Time());
}

void BasePlayModule::OnExitHitDirecting() {
    if (Direction* directing = gameDirection()) directing->OnExitHitDirecting();
    // The skill direction is marked as not playing even when the plain one was current, so leaving
    // this state ends it in either case.
    if (gameMgr && gameMgr->skillDirection) gameMgr->skillDirection->SetIsPlay(false);
}

// Lets the pitch go: the real path, the pitch count, the simulation's event and the indicator's
// start are all set here, once for each pitch.
void BasePlayModule::OnEnterThrow(const PitchInfo& pitch) {
    BallManager* ball = ballMgr();
    if (ball) {
        // OnUpdateThrow and OnEnterThrowEnd test for this type before they remove the ball, so a
        // ball that has become something else is left alone.
        ball->SetBallType(BallType::PitchBall);
        // The path is built again because the hand has moved since EnterPitchStart laid the
        // sample, and the ball should leave from where the hand is now.
        if (const BallData* data = BallDataTBL::TryGetData(pitch.pitchTID))
            ball->BuildSplinePoint(*data, pitch.ballMovement, PitcherHandPosition(),
                                   {pitch.pitchPos.x, pitch.pitchPos.y, 0.0f});
    }
    if (Player* thrower = pitcher()) {
        thrower->IncPitchCount(1, pitch.pitchTID);
        thrower->ActiveErrorMark(CarelessPitchType::Max);
    }
    const float reach = pitch.ballReachTime;
    auto* host = invoker ? invoker->GetComponent<PlayModuleInvoker>() : nullptr;
    // The event is meant for one second before the ball arrives. A reach time of 1.4 delays it by
    // about 0.4 seconds, while 0.8 leaves no time to wait and sends it at once. Without a host for
    // the delay it is also sent at once rather than lost.
    if (reach > 1.0f && host)
        host->Invoke(kEnterThrowCall, reach - 1.0f);
    else
        EnterThrow();
    SetPitchStartIndicatorPos(pitch);
}

// Works out where the pitch indicator begins from the pitcher's own data for this pitch. If the
// pitcher, the pitch or its table row is missing it returns early and the indicator keeps its
// former start.
void BasePlayModule::SetPitchStartIndicatorPos(const PitchInfo& pitch) {
    const Player* thrower = pitcher();
    GameAct* act = gameAct();
    if (!act || !thrower || !thrower->playerAttribute) return;
    const PlayerPitchStat* stat = thrower->playerAttribute->GetPitch(pitch.pitchTID);
    if (!stat) return;
    unsigned char turn = 0, count = 0;
    GameUtil::GetPitchDirIndicatorsData(*stat, turn, count);
    const PlayerDefinePitch* row = stat->pitchData();
    if (!row) return;
    const auto movement = static_cast<float>(stat->movement());
    // The break in each axis is blended from a pair of table columns by the pitcher's movement
    // stat, so the same pitch can start at a different place for another pitcher.
    const float sx = MatchUtility::LerpByStat(row->pitchStartX40, row->pitchStartX100, movement);
    const float sy = MatchUtility::LerpByStat(row->pitchStartY40, row->pitchStartY100, movement);
    engine::Vector2 start = pitch.pitchPos;
    // A pitch that does not move starts its indicator exactly on the target.
    if (row->isPitchMove()) {
        // The indicator starts back along the break, further for a pitch that turns more often.
        const float angle = row->pitchStartAngle * engine::Mathf::Deg2Rad;
        // With an offset of 0.5 and a count of 2 the reach is 0.5 * 3 = 1.5. The added one keeps a
        // count of zero from wiping out the offset. The angle is measured from the y axis: at 90
        // degrees the start moves by 1.5 times the x break and hardly at all in y. The breaks are
        // taken without sign, so direction comes from the angle and the offset.
        const float reach = row->pitchDistanceOffset * static_cast<float>(count + 1);
        start.x += std::sin(angle) * std::fabs(sx) * reach;
        start.y += std::cos(angle) * std::fabs(sy) * reach;
    }
    act->pitching.SetIndicatorStartPos(start);
}

void BasePlayModule::EnterThrow() { Offense(OE::EnterThrow); }

void BasePlayModule::OnUpdateThrow() {
    const GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    if (!info || !ball) return;
    if (timer.Time() < 0.05f) timer.Time(0.05f);
    ball->UpdateBallLocation(timer.Time(), info->ballReachTime());
    // The ball is put away only if its flight is over, nobody hit it and it is still the pitched
    // ball. A hit ball keeps flying and must not be removed here.
    if (!ball->IsPitchOver() || info->isHit() || ball->ballType() != BallType::PitchBall) return;
    if (!CatcherArmInShot(gameMgr)) {
        ball->DestroyBall();
    } else if (engine::GameObject* seen = ball->ballObject()) {
        // Hidden but not destroyed, so that OnEnterThrowEnd can still find the pitched ball and
        // send the event for the catch.
        seen->SetActive(false);
    }
}

// Handles contact: the simulation hears of the hit first, then come sound, score and camera, and
// last the choice between a foul call and a live play.
void BasePlayModule::OnEnterHit() {
    GameInfo* info = gameInfo();
    Offense(OE::Hit);
    // The time of the hit is measured from the start of the pitch, on the timer EnterPitchStart
    // switched on, not from the start of this state.
    if (Sim::InfoContainer* sim = Sim::Instance::INFO_CONTAINER(); sim && gameMgr)
        sim->SetHitTime(gameMgr->FromPitcherThrowTimer.Time());
    const HitResult result = info->hitResult();
    GameSound* sound = gameSound();
    if (sound) {
        // The farther the ball will land, the stronger the sound. A distance exactly on a limit
        // takes the weaker one, because both tests ask for more than the limit.
        sound->PlaySound(info->impactDistance > GameGlobal::outFieldDistance  ? EffectSoundType::Hit3
                         : info->impactDistance > GameGlobal::inFieldDistance ? EffectSoundType::Hit2
                                                                              : EffectSoundType::Hit1);
        if (result != HitResult::Foul) {
            sound->StopCheer(1.0f);
            const bool homeBats = attackTeam() == gameMgr->homeTeam.get();
            sound->PlaySound(homeBats ? EffectSoundType::CrowdCheerHit_Home
                                      : EffectSoundType::CrowdCheerHit_Away);
        }
    }
    // A foul that is caught for a fly out or a bunt out is an out and not a foul call, so it adds
    // no strike and goes on to Control like a fair ball.
    const bool foulCall = info->isFoul() && result != HitResult::FlyOut && result != HitResult::BuntOut;
    if (foulCall) {
        if (GameInterface* surface = gameInterface()) surface->OnTurnResult(TurnResult::Foul, nullptr);
        if (sound) sound->PlaySound(EffectSoundType::CallFoul);
        // A foul never makes the third strike: a count of 0 becomes 1, 1 becomes 2, and 2 stays 2.
        // The count changes before the scoreboard is refreshed so that the board shows it.
        if (info->strikeCount < 2) info->IncStrikeCount();
        if (GameInterface* surface = gameInterface()) surface->OnRefreshScoreBoard();
    }
    // This tests isFoul and not foulCall, so a caught foul starts no rewind although its play goes
    // on.
    if (!info->isFoul()) ActState::OnHitRewindStart();
    DirectHit();
    // A foul that nobody catches has no play: the module ends the turn from its Hit update, and a
    // Control asked for here would only be replaced by that request.
    if (!foulCall) SetState(GS::Control);
}

// Settles a pitch that was not hit. The ball is dealt with first, then the result is judged, and
// only then do the branches below choose between a steal, a strikeout and a wild pitch.
void BasePlayModule::OnEnterThrowEnd() {
    GameInfo* info = gameInfo();
    BallManager* ball = ballMgr();
    // With the catcher's arm in view he receives the ball through the event; otherwise the ball
    // simply goes away.
    if (ball && ball->ballType() == BallType::PitchBall) {
        if (CatcherArmInShot(gameMgr))
            Defense(DE::PitcherThrowEnd);
        else
            ball->DestroyBall();
    }
    if (JudgedHere(attackTeam()) && gameAct()) {
        // Where the pitch crossed the plate's plane: its path is aimed through that point.
        const engine::Vector2 zero = ball ? ball->splineZeroPos() : engine::Vector2{};
        const engine::Vector3 crossing{zero.x, zero.y, 0.0f};
        // The result has to be stored before OnThrowEnd and the strikeout test below, which depend
        // on it. With no ball the crossing point is the origin.
        info->SetHitResult(gameAct()->pitching.CalcNonHitResult(crossing));
    }
    Offense(OE::ThrowEnd);
    ActState::OnThrowEnd();
    // A steal is played out only while the inning and the at-bat leave room for it: a third out or
    // a fourth ball rules it out. It is tested before the strikeout, so a strikeout for the second
    // out with a runner going still leads to Control.
    if (info->isStealState() && info->outCount <= 2 && info->ballCount <= 3) {
        enableStealCam = true;
        Defense(DE::RunnerSteal);
        ActState::OnDirectionSteal();
        SetState(GS::Control);
    } else if (info->hitResult() == HitResult::StrikeOut) {
        ActState::OnDirectionSO();
        Defense(DE::StrikeOut);
    } else {
        // A wild pitch is looked for only when there was neither a live steal nor a strikeout. The
        // flag is then read for any team, since a side not judged here can already have it set.
        if (ball && JudgedHere(attackTeam()) && gameAct()) gameAct()->pitching.OnCheckWildPitch(*ball);
        if (info->isWildPitch()) SetState(GS::ThrowWildPitch);
    }
}

void BasePlayModule::OnEnterThrowWildPitch() {
    GameInfo* info = gameInfo();
    if (BallManager* ball = ballMgr()) ball->DestroyBall();
    // With three outs there is nothing left to play, so the state asks for no Control and at most
    // shows the strikeout. The offence hears of the wild pitch in both cases.
    if (info->outCount <= 2) {
        enableStealCam = true;
        Defense(DE::WildPitch);
        ActState::OnDirectionWildPitch();
        SetState(GS::Control);
    } else if (info->hitResult() == HitResult::StrikeOut) {
        ActState::OnDirectionSO();
    }
    Offense(OE::WildPitch);
}

// Moves the catcher's mark to whoever the throw manager names now. When it names nobody, the last
// mark stands.
void BasePlayModule::MarkThrowCatcher() {
    TeamProjectorManager* projectors = projectorMgr();
    const Sim::DefenseManager* defence = Sim::Instance::DEFENSE_MANAGER();
    const Sim::DThrowCatchManager* throws = defence ? defence->THROW_CATCH_MANAGER() : nullptr;
    if (projectors && throws && throws->Player()) projectors->SetCatcher(throws->Player()->DefenseRole());
}

// Opens the live play. Running skill effects are finished first so that they do not reach into it,
// and then the markers and the announcement are set.
void BasePlayModule::OnEnterControl() {
    if (SkillManager* skills = skillMgr()) skills->OnForceFinish();
    GameInfo* info = gameInfo();
    GameInterface* surface = gameInterface();
    TeamProjectorManager* projectors = projectorMgr();
    // A caught foul also comes to Control, but its play shows no name tags or markers. A steal
    // without a hit or a wild pitch shows none either.
    const bool inPlay = (info->isHit() || info->isWildPitch()) && !info->isFoul();
    if (inPlay) Hud(gameMgr, true);
    if (projectors && inPlay) {
        projectors->SetRunner();
        const Sim::DefenseManager* defence = Sim::Instance::DEFENSE_MANAGER();
        const Sim::DHitCatchManager* catches = defence ? defence->HIT_CATCH_MANAGER() : nullptr;
        if (catches && catches->CatchPlayer()) projectors->SetCatcher(catches->CatchPlayerRole());
    }
    // A steal is announced ahead of a passed ball when both are true. The passed ball call also
    // needs a batter who neither swung nor hit.
    if (info->isStealState()) {
        if (surface) surface->OnTurnResult(TurnResult::Steal, nullptr);
    } else if (info->isWildPitch() && !info->isSwing && !info->isHit()) {
        if (surface) surface->OnTurnResult(TurnResult::PassedBall, nullptr);
    }
}

void BasePlayModule::DirectHit() {
    const GameInfo* info = gameInfo();
    const HitResult result = info->hitResult();
    const Player* hitter = batter();
    const bool left = hitter && hitter->playerBase && hitter->playerBase->isLeftHit();
    // Only a home run beyond the big distance gets the shot of the batter, chosen by his batting
    // side. A shorter one goes on to the ordinary defence camera below.
    if (result == HitResult::Homerun && info->impactDistance > GameGlobal::bigHomerunDistance) {
        Direct(gameMgr, left ? IngameDirectionType::Homerun_L : IngameDirectionType::Homerun_R,
               P::ePP_BATTER);
        return;
    }
    // Of the fouls only a caught fly is followed by the camera; a foul bunt out keeps the present
    // view.
    if (info->isFoul() && result != HitResult::FlyOut) return;
    const Sim::DefenseManager* defence = Sim::Instance::DEFENSE_MANAGER();
    const Sim::DHitCatchManager* catches = defence ? defence->HIT_CATCH_MANAGER() : nullptr;
    // Either value beyond 90 puts the ball behind the plate. The sideways one counts on both
    // sides, so -100 is behind just as 100 is, while exactly 90 is not.
    const bool behind = info->hitInfo().LHValue > 90.0f || std::fabs(info->hitInfo().LRValue) > 90.0f;
    const bool catcherPlays = catches && catches->CatchPlayerRole() == P::ePP_C;
    Direct(gameMgr,
           catcherPlays && behind ? IngameDirectionType::BehindCatch : IngameDirectionType::DefenseCamera);
}

bool BasePlayModule::IsEnabledTurnEndThisStep() {
    // Between two fixed steps of one frame no frame update, delayed call or defence call runs; with
    // no routine running and no skill scene playing, what the answer reads changes there only
    // through the steps' own work: the ball's flight, whose reports (a landing, a dead ball) may
    // change the play, and the states, whose entries drop the answer. A frame's later steps take
    // its earlier step's answer while no report came between.
    const std::uint64_t reports = gameMgr ? gameMgr->ballReports : 0;
    // An answer is reused only in the frame it was kept for, inside a fixed step, and with the
    // same number of ball reports. If one of these differs it is worked out again.
    if (keptTurnEnd.valid && keptTurnEnd.ballReports == reports &&
        keptTurnEnd.frame == engine::Time::frameCount() && engine::Time::inFixedTimeStep())
        return keptTurnEnd.enabled;
    const bool enabled = IsEnabledTurnEnd();
    // An answer given outside a fixed step is not kept, because other work may change the play
    // before the next question.
    if (engine::Time::inFixedTimeStep())
        KeepTurnEnd(enabled, engine::Time::frameCount());
    else
        keptTurnEnd = {};
    return enabled;
}

bool BasePlayModule::IsEnabledTurnEndBeforeFrame() const {
    // From the planner to the coming frame's first fixed step only the starts of the components
    // added since run (none reads or writes the play, the defence or the ball's path), and, in that
    // step, what runs between two steps: the answer holds on the same terms.
    const bool enabled = IsEnabledTurnEnd();
    // The coming frame has not been counted yet, so the answer is kept under the next frame's
    // number. With the current number its first step would find no match and ask again.
    KeepTurnEnd(enabled, engine::Time::frameCount() + 1);
    return enabled;
}

// Stores an answer together with what makes it reusable. It is marked invalid while a routine runs
// or a skill scene is current, since both can change the play between two steps, and the next
// question then works it out anew.
void BasePlayModule::KeepTurnEnd(bool enabled, int frame) const {
    const bool keeps = gameMgr && engine::RoutineScheduler::RunningCount() == 0 &&
                       !(gameMgr->skillDirection && gameMgr->direction == gameMgr->skillDirection.get());
    keptTurnEnd = {keeps, frame, gameMgr ? gameMgr->ballReports : 0, enabled};
}

bool BasePlayModule::IsEnabledTurnEnd() const {
    // Without game info there is no play to wait for, so the turn may end.
    if (!gameInfo()) return true;
    // Asked every step of a play: the hit result straight from the container the match's info reads.
    const Sim::InfoContainer* sim = Sim::Instance::INFO_CONTAINER();
    switch (sim ? sim->hitResult : HitResult::None) {
        case HitResult::Homerun:
            return false;
        // A ground double may end only after the ball has touched something. A missing ball or
        // missing physics counts as not yet, so the turn goes on.
        case HitResult::GroundDouble: {
            const BallManager* ball = ballMgr();
            const BallPhysics* physics = ball ? ball->ballPhysics() : nullptr;
            return physics && physics->IsImpacted();
        }
        default:
            return Sim::Utility::IsEnableTurnEnd();
    }
}

void BasePlayModule::OnEnterHomeRun() {
    // The runners must be counted before ChangeBatter2Runner below adds the batter to them. With
    // one man on base this gives 1 and a two-run home run; counted later it would give 2 and be
    // announced as three runs.
    const int runners = Sim::AIFunc::GetRunnerCount(Sim::RunnerCountType::normal);
    const TurnResult result = runners >= 3   ? TurnResult::Grandslam
                              : runners == 2 ? TurnResult::ThreeRunHomerun
                              : runners == 1 ? TurnResult::TwoRunHomerun
                                             : TurnResult::SoloHomerun;
    if (GameInterface* surface = gameInterface()) surface->OnTurnResult(result, batter());
    if (GameSound* sound = gameSound()) {
        sound->PlaySound(EffectSoundType::CallHomeRun);
        const bool homeBats = attackTeam() == gameMgr->homeTeam.get();
        sound->PlaySound(homeBats ? EffectSoundType::CrowdCheerHomerun_Home
                                  : EffectSoundType::CrowdCheerHomerun_Away);
    }
    Direct(gameMgr, IngameDirectionType::HomeRun_base1);
    HudAndProjectorsOff(gameMgr);
    // The batter becomes a runner before the home run event, so that the event finds him among
    // those who run home.
    Offense(OE::ChangeBatter2Runner);
    Offense(OE::HomeRun);
    Defense(DE::HomeRun);
}

void BasePlayModule::OnEnterTurnEnd() {
    // The recording is taken before ProcessTurnEnd changes the game info.
    if (gameMgr) PlayRecording::OnRecording(*gameMgr);
    ProcessTurnEnd();
}

// Closes the books on the pitch. The hit result stays readable throughout, as it is reset only in
// OnExitTurnEnd.
void BasePlayModule::ProcessTurnEnd() {
    GameInfo* info = gameInfo();
    info->ProcessTurnEnd();
    const PitchInfo& pitch = info->pitchInfo;
    const Player* thrower = pitcher();
    // The fielding side's pitch analysis takes each pitch with a known pitcher, whereas the
    // batter's pitching data below takes only pitches that have a result.
    if (Team* defense = defenseTeam(); defense && thrower && thrower->playerAttribute)
        defense->IncPitchAnalysisData(pitch.pitchPos,
                                      thrower->playerAttribute->GetPitchKindType(pitch.pitchTID));
    if (info->hitResult() != HitResult::None) info->AddPitchingData(pitch.pitchPos.x, pitch.pitchPos.y);
}

void BasePlayModule::OnExitTurnEnd() {
    HudAndProjectorsOff(gameMgr);
    Offense(OE::TurnEnd);
    // The result is cleared after the TurnEnd event, which may still need it, and before the next
    // pitch, which must not start with it.
    gameInfo()->ResetResult();
    if (gameMgr && gameMgr->gameRecorder) gameMgr->gameRecorder->ChangeScore();
    if (Player* thrower = pitcher(); thrower && thrower->playerAttribute)
        thrower->playerAttribute->RefreshAttributes();
}

void BasePlayModule::OnEnterScore() {
    if (GameSound* sound = gameSound()) sound->PlaySound(EffectSoundType::Score);
    if (gameInfo()->hitResult() != HitResult::Homerun) return;
    // The batter and the runners he drove in: one run is the solo home run.
    using D = IngameDirectionType;
    constexpr D kScores[] = {D::HomeRun_Score1, D::HomeRun_Score2, D::HomeRun_Score3, D::HomeRun_Score4};
    // One run picks the first entry and four pick the last. The clamp keeps the index inside the
    // table, so even a count of 0 shows the one-run picture. It affects only the picture, as
    // ScoreRuns adds the unclamped count.
    const int runs = std::clamp(Sim::AIFunc::GetRunnerCount(Sim::RunnerCountType::score), 1, 4);
    Direct(gameMgr, kScores[runs - 1]);
}

void BasePlayModule::ScoreRuns() {
    const int runs = Sim::AIFunc::GetRunnerCount(Sim::RunnerCountType::score);
    gameInfo()->AddScore(runs, InningType::Max);
    // The team gets its runs in any case, but the batter is credited only if at most one runner
    // was put out. With one run scored and two men out, as on a double play, the team gains 1 and
    // the batter nothing.
    if (Sim::AIFunc::GetRunnerCount(Sim::RunnerCountType::dead) <= 1)
        GameRecorder::OnRunsBattedIn(batter(), runs);
}

void BasePlayModule::OnEnterChangeInning() {
    if (GameSound* sound = gameSound()) sound->PlaySound(EffectSoundType::InGameInning);
    Direct(gameMgr, IngameDirectionType::ChangeInning);
    Offense(OE::ChangeInning);
    FieldersOff();
    gameInfo()->ClearPitchingData();
}

void BasePlayModule::OnUpdateChangeInning() {
    if (!PlayTimeOver(GS::ChangeInning)) return;
    timer.Active(false);
    SetState(GS::ChangeInningEnd);
}

// Swaps the sides. Everything of the old half is reset and cleared before the new defence is built
// at the end.
void BasePlayModule::OnExitChangeInning() {
    if (GameSound* sound = gameSound()) sound->StopSound(EffectSoundType::InGameInning, 1.0f);
    GameInfo* info = gameInfo();
    // The info moves on first, because the manager is then given the new inning type read back
    // from it.
    info->ChangeInning();
    if (gameMgr) gameMgr->ChangeInning(info->inningType(), false);
    if (BallManager* ball = ballMgr()) ball->Reset();
    Defense(DE::Reset);
    Offense(OE::Reset);
    Defense(DE::Clear);
    Offense(OE::ClearRunner);
    // All bodies are taken off before SetupDefence puts out the new ones; in the other order the
    // new fielders would vanish as well.
    Sim::Instance::SetAllActorActive(false, false);
    SetupDefence();
}

void BasePlayModule::OnExitChangeInningEnd() {
    if (gameMgr && gameMgr->isTieBreaking()) ActState::SetTieBreakingRunner();
    // The new half starts without name tags; OnEnterControl shows them again once a ball is in
    // play.
    Hud(gameMgr, false);
}

// Takes everyone off the field and puts the present line-up back, so a change of any player is
// handled in the same way without finding out who was replaced.
void BasePlayModule::OnEnterChangePlayer() {
    if (GameSound* sound = gameSound()) sound->PlaySound(EffectSoundType::InGamePlayerChange);
    if (BallManager* ball = ballMgr()) ball->Reset();
    if (GameSound* sound = gameSound()) sound->StopCheer(1.0f);
    Sim::Instance::SetActorActive(P::ePP_BATTER, false);
    Sim::Instance::SetAllActorActive(false, false);
    if (PlayerManager* players = playerMgr()) {
        players->CreatePitcher();
        players->CreateBatter();
        players->CreateDefender();
    }
    // A runner still on his base gets his body back after everyone was taken off.
    if (PlayerManager* players = playerMgr())
        for (P slot : {P::ePP_RUNNER_1B, P::ePP_RUNNER_2B, P::ePP_RUNNER_3B})
            if (const Player* runner = players->GetRunner(slot);
                runner && !Sim::Instance::IsActorActive(slot))
                players->CreateRunner(slot, runner->playerTID());
    // Sent once all bodies are back, so the defence is set up with the new players.
    Defense(DE::Setup);
    if (gameMgr) gameMgr->OnReset();
    GameRecorder::OnEnterAtBat(batter(), pitcher());
    PresentChange();
}

// Shows one change, the first in its list, even if several were made. A batting change goes first
// unless the user's team is fielding; then a defence change comes first and a batting change is
// shown only if there is none.
void BasePlayModule::PresentChange() {
    GameAct* act = gameAct();
    if (!act) return;
    Change& change = act->change;
    const Team* fielding = defenseTeam();
    const bool userFields = fielding && fielding->isMyTeam();
    if (!change.offenseTeamChangeList.empty() && !userFields) {
        PresentOffenseChange(change.offenseTeamChangeList.front());
    } else if (!change.defenseTeamChangeList.empty()) {
        const ChangeInfo& first = change.defenseTeamChangeList.front();
        // An entry without an incoming player shows nothing, and the batting list is not tried in
        // its place.
        if (first.inPlayer) {
            change.SetChangePlayerRole(false, first.inPlayer->actorPosition());
            DirectDefenceChange(*first.inPlayer);
        }
    } else if (!change.offenseTeamChangeList.empty()) {
        PresentOffenseChange(change.offenseTeamChangeList.front());
    }
}

void BasePlayModule::PresentOffenseChange(const ChangeInfo& first) {
    GameAct* act = gameAct();
    if (!act || !first.inPlayer) return;
    GameRecorder::OnSituation(GameSituationType::CHANGE_OUT, first.outPlayer, 0);
    GameRecorder::OnSituation(GameSituationType::CHANGE_IN, first.inPlayer, 0);
    act->change.SetChangePlayerRole(true, first.inPlayer->actorPosition());
    // A runner's change ends here: it calls for his own direction but leaves the fielders' shift
    // alone, as the batter is still the same.
    if (first.inPlayer->actorPosition() != P::ePP_BATTER) {
        Direct(gameMgr, IngameDirectionType::ChangeRunner, first.inPlayer->actorPosition());
        return;
    }
    // A returned time of zero or less is taken to mean that the admission did not play, and the
    // plain batter change for his batting side is shown instead.
    if (GameDirection* directing = commonDirection();
        directing && directing->PlayDirection(IngameDirectionType::BatterAdmission, P::ePP_BATTER) <= 0.0f) {
        const bool left = first.inPlayer->playerBase && first.inPlayer->playerBase->isLeftHit();
        directing->PlayDirection(
            left ? IngameDirectionType::ChangeBatter_L : IngameDirectionType::ChangeBatter_R, P::ePP_BATTER);
    }
    // The shift belongs to the batter who left, so the fielders line up again for the new one.
    act->shift.Reset();
    act->shift.OnDefenseFormation();
}

// Picks the direction by the newcomer's position. Only the pitcher has a fallback, chosen by his
// throwing hand and used when his admission returns no playing time.
void BasePlayModule::DirectDefenceChange(const Player& incoming) {
    GameDirection* directing = commonDirection();
    if (!directing) return;
    const P role = incoming.actorPosition();
    if (role == P::ePP_C) {
        directing->PlayDirection(IngameDirectionType::ChangeCatcher, P::ePP_C);
    } else if (role != P::ePP_P) {
        directing->PlayDirection(IngameDirectionType::ChangeDefender, role);
    } else if (directing->PlayDirection(IngameDirectionType::PitcherAdmission, P::ePP_P) <= 0.0f) {
        const bool left = incoming.playerBase && incoming.playerBase->IsLeftThrowHand(true);
        directing->PlayDirection(
            left ? IngameDirectionType::ChangePitcher_L : IngameDirectionType::ChangePitcher_R, P::ePP_P);
    }
}

void BasePlayModule::OnUpdateChangePlayer() {
    // Goes straight to Ready2Hit and not through BatterAdmission, so a change in the middle of an
    // at-bat does not count another batter.
    if (PlayTimeOver(GS::ChangePlayer)) SetState(GS::Ready2Hit);
}

void BasePlayModule::OnExitChangePlayer() {
    if (GameSound* sound = gameSound()) sound->StopSound(EffectSoundType::InGamePlayerChange, 0.0f);
    // The lists are kept until the state is left because PresentChange reads them on entry.
    // Cleared here, they cannot show the same change again next time.
    if (GameAct* act = gameAct()) act->change.Clear();
}

void BasePlayModule::OnEnterPause() {
    GameAct* act = gameAct();
    if (!act) return;
    // The former selection is cleared before a new one starts. The flag tells it whether the user
    // is batting, and a missing team counts as not batting.
    act->change.changeMgr.Clear();
    const Team* batting = attackTeam();
    act->change.changeMgr.Start(batting && batting->isMyTeam());
    if (gameMgr) gameMgr->RefreshPlayerStatus();
}

void BasePlayModule::OnEnterGameEnd() {
    GameRecorder::OnGameEnd();
    // The result is gathered after the recorder has closed the game, so it can take in the final
    // records.
    if (GameResult* result = gameResult()) result->GatherBy(*gameMgr);
    if (GameSound* sound = gameSound()) {
        // The user's side wins or loses; a tie sounds as a loss, and so does a match of two
        // computer sides.
        const GameInfo* info = gameInfo();
        const bool homeMine = gameMgr->homeTeam && gameMgr->homeTeam->isMyTeam();
        const bool awayMine = gameMgr->awayTeam && gameMgr->awayTeam->isMyTeam();
        // The user's side may be home or away, so each is tested with its own score. A user
        // playing away wins a 3 to 5 game through the second half of the test.
        const bool won = (homeMine && info->homeScore() > info->awayScore()) ||
                         (awayMine && info->awayScore() > info->homeScore());
        sound->PlaySound(won ? EffectSoundType::InGameWin : EffectSoundType::InGameLose);
    }
    Direct(gameMgr, IngameDirectionType::GameEnd);
    Offense(OE::ChangeInning);
    // A walk-off ends the match at once: the fielders' play still in flight stops with it, and
    // then they walk off.
    Defense(DE::Reset);
    FieldersOff();
}

void BasePlayModule::OnEnterGameExit() {
    GameInterface* surface = gameInterface();
    const DataManager* data = Instance::dataMgr();
    // The end is reported only when the surface, the match data and the manager are all there,
    // since the report is made up from the last two.
    if (surface && data && gameMgr)
        surface->OnGameEnd(data->gameMode(), data->gameSubMode(), gameMgr->curModuleType());
}

}  // namespace Match
