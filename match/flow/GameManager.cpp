/*
 * Builds one match in a fixed order, steps it and takes it down again. Initialize starts the
 * simulation first, because the ball and the receiver of its reports hang on it, then adds the
 * rules, the teams, the modules and, for a match with a screen, the presentation. Tick moves the
 * simulation and the ball before the state machine and the teams, and PhysicsTick likewise steps
 * the ball before the state. WaitPhysicsTicks stands in for runs of physics steps in which nothing
 * but waiting happens. Both sides' roles follow from the half held in gameInfo, so most calls need
 * an initialized match. The short methods at the end pass calls on to the rules and the interface.
 */
#include "match/flow/GameManager.h"

#include "engine/Time.h"
#include "match/ball/BallManager.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/flow/ActState.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameAction.h"
#include "match/flow/GameForceSystem.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameJumper.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/GameSituation.h"
#include "match/flow/HUDManager.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchPhases.h"
#include "match/flow/MatchProtocol.h"
#include "match/flow/RescLoader.h"
#include "match/flow/ResourceCacheManager.h"
#include "match/flow/StadiumManager.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/GameDirection.h"
#include "match/presentation/GameSound.h"
#include "match/presentation/TeamProjectorManager.h"
#include "match/sim/actors/AnimatorEvent.h"
#include "match/sim/core/CallBackManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "match/skill/GameEffect.h"
#include "match/skill/SkillDirection.h"
#include "match/skill/SkillManager.h"
#include "model/UserPlayPattern.h"

namespace {

// The simulation may outlive the match: it must not keep reporting to a receiver that is gone.
void UninstallAction(const Match::GameAction* action) {
    // Clears the receiver only if it is still this one, so a receiver that another match has
    // installed since stays in place. A null action, as after Destroy, changes nothing.
    Zelt::Mechanism::CallBackManager* callbacks = Zelt::Mechanism::Instance::CALLBACK_MANAGER();
    if (action && callbacks && callbacks->action == action) callbacks->SetAction(nullptr);
}

// The pause flag, read in every fixed step and frame without a call: mostly clear, it is read
// first; the module type is a pure read.
[[gnu::always_inline]] inline bool Paused(const GameManager& gm) {
    // Without gameInfo, before Initialize or after Destroy, the answer is false. It therefore does
    // not shield Tick or PhysicsTick, which go on to use gameState untested and need an
    // initialized match.
    return gm.gameInfo && gm.gameInfo->pause && !gm.isNetworkGame();
}

}  // namespace

// Defined here and not in the header, as is the destructor: the owned types are only declared
// there, and unique_ptr needs them complete to delete them.
GameManager::GameManager() = default;

// The body runs before the members are destroyed, so the receiver is withdrawn while gameAction
// still exists, even when Destroy was not called.
GameManager::~GameManager() { UninstallAction(gameAction.get()); }

bool GameManager::Initialize(const DataManager& dataMgr, bool simulator) {
    // Has to come first: the ball manager, the callback manager and the info container used below
    // are all fetched from this instance.
    Zelt::Mechanism::Instance::Initialize(dataMgr.moduleType == PlayModuleType::NetPlay);
    // Both builds drive the simulation's ball, so a headless match never steps a missing one.
    ballMgr = Zelt::Mechanism::Instance::BALL_MANAGER();
    if (ballMgr) ballMgr->SetReportCallBack(Match::ActState::OnBallReport);
    gameAction = std::make_unique<Match::GameAction>();
    Zelt::Mechanism::Instance::CALLBACK_MANAGER()->SetAction(gameAction.get());
    matchProtocol = std::make_unique<Match::MatchProtocol>(this);
    matchProtocol->Install();
    // The hook is optional and gets the protocol once it is installed. At this point gameInfo, the
    // state machine and the teams do not exist yet, so it can't use them through the match.
    if (dataMgr.onNetMatch) dataMgr.onNetMatch(*matchProtocol);
    gameInfo = std::make_unique<Match::GameInfo>();
    gameInfo->Reset(dataMgr.setInfo);
    gameState = std::make_unique<GameState>(this);
    awayTeam = std::make_unique<Match::Team>(this);
    homeTeam = std::make_unique<Match::Team>(this);
    awayTeam->Initialize(dataMgr.teamMgr.awayTeam());
    homeTeam->Initialize(dataMgr.teamMgr.homeTeam());
    gameSituation = std::make_unique<Match::GameSituation>();
    sendSituation = std::make_unique<Match::GameSituation>();
    gameRecorder = std::make_unique<Match::GameRecorder>(this);
    gameRecorder->Initialize();
    gameAct = std::make_unique<Match::GameAct>(this);
    gameModule = std::make_unique<GameModule>(this);
    gameJumper = std::make_unique<GameJumper>(this);
    gameJumper->Initialize();
    // Whatever is built only in these blocks stays null in a headless match, which is why the
    // later methods test those pointers before each use.
    if (!simulator) {
        gameModuleUI = std::make_unique<GameModuleUI>();
        gameForce = std::make_unique<GameForceSystem>();
        gameCamera = std::make_unique<GameCamera>();
        gameCamera->Initialize();
        gameDirection = std::make_unique<GameDirection>();
        skillDirection = std::make_unique<SkillDirection>();
        gameSound = std::make_unique<GameSound>();
        gameSound->Initialize();
        userPlayPattern = std::make_unique<UserPlayPattern>();
    }
    // A headless match still plays with characters: their controllers time every motion.
    resourceCacheMgr = std::make_unique<ResourceCacheManager>();
    resourceCacheMgr->Initialize(false);
    if (!simulator) resourceCacheMgr->AddTextTextureManager();
    playerMgr = std::make_unique<PlayerManager>(this);
    playerMgr->Initialize(false);
    gameInterface = std::make_unique<Match::GameInterface>(this);
    gameInterface->Initialize();
    MatchUtility::CalcStrikeZone();
    skillMgr = std::make_unique<SkillManager>(this);
    if (!simulator) gameEffect = std::make_unique<GameEffect>();
    // Built in both kinds of match; the flag tells it whether there is a screen.
    hudManager = std::make_unique<HUDManager>(this, !simulator);
    if (!simulator) {
        teamProjectorMgr = std::make_unique<TeamProjectorManager>(this);
        stadiumMgr = std::make_unique<StadiumManager>(resourceCacheMgr.get());
    }
    // The dugout side is worked out from the same stadiumTID that is set just before, so the two
    // values in the simulation agree.
    Zelt::Mechanism::InfoContainer* info = Zelt::Mechanism::Instance::INFO_CONTAINER();
    info->SetStadiumTID(dataMgr.setInfo.stadiumTID);
    info->SetHomeDugOut1B(MatchUtility::IsHomeDugOut1B(dataMgr.setInfo.stadiumTID));
    return true;
}

// Skills go first because they point at the teams' players, while the teams and gameInfo go near
// the end. Each pointer is tested or simply reset, so a second call finds nothing left to do.
void GameManager::Destroy() {
    skillMgr.reset();
    gameEffect.reset();
    hudManager.reset();
    if (resourceCacheMgr) resourceCacheMgr->Destroy();
    if (playerMgr) playerMgr->Destoy();
    resourceCacheMgr.reset();
    if (stadiumMgr) stadiumMgr->Destory();
    stadiumMgr.reset();
    userPlayPattern.reset();
    gameInterface.reset();
    playerMgr.reset();
    if (gameCamera) gameCamera->Destroy();
    gameCamera.reset();
    // Points into skillDirection or gameDirection without owning either, so it is cleared before
    // both are freed.
    direction = nullptr;
    skillDirection.reset();
    gameDirection.reset();
    teamProjectorMgr.reset();
    if (gameSound) gameSound->Destroy();
    gameSound.reset();
    gameForce.reset();
    gameModuleUI.reset();
    gameJumper.reset();
    gameModule.reset();
    gameAct.reset();
    if (gameRecorder) gameRecorder->Destroy();
    gameRecorder.reset();
    // Must precede the reset below: the simulation holds a plain pointer to this object.
    UninstallAction(gameAction.get());
    gameAction.reset();
    gameSituation.reset();
    sendSituation.reset();
    awayTeam.reset();
    homeTeam.reset();
    gameState.reset();
    gameInfo.reset();
    // The simulation owns the ball, so the pointer is dropped and nothing is deleted.
    ballMgr = nullptr;
}

void GameManager::Tick() {
    if (Paused(*this)) return;
    {
        // The inner block ends this scope before the ball's opens, so the two phases do not
        // overlap. The Logic scope further down lasts to the end of the function.
        Match::MatchPhases::Scope timed(MatchPhase::Simulation);
        // The frame's update goes to the defence and the offence directly: the event switches
        // route Update to DUpdate and OUpdate and do nothing else for it.
        if (Zelt::Mechanism::DefenseManager* defence = Zelt::Mechanism::Instance::DEFENSE_MANAGER())
            defence->DUpdate();
        if (Zelt::Mechanism::OffenseManager* offence = Zelt::Mechanism::Instance::OFFENSE_MANAGER())
            offence->OUpdate();
        Zelt::Mechanism::Instance::UpdateActor();
    }
    if (ballMgr) {
        Match::MatchPhases::Scope timed(MatchPhase::Ball);
        ballMgr->Update();
    }
    Match::MatchPhases::Scope timed(MatchPhase::Logic);
    gameState->Tick();
    awayTeam->Tick();
    homeTeam->Tick();
    if (gameDirection) gameDirection->Update();
    if (FromPitcherThrowTimer.Active()) FromPitcherThrowTimer.AddDeltaTime();
    if (gameJumper) gameJumper->Tick();
}

// The ball moves first, so the state machine judges the step with the ball where this step has put
// it.
void GameManager::PhysicsTick() {
    if (Paused(*this)) return;
    // Most steps the ball rests and the step only counts toward its clock: not worth timing.
    if (ballMgr && !ballMgr->CountRestingStep(engine::Time::fixedDeltaTime())) {
        Match::MatchPhases::Scope timed(MatchPhase::Ball);
        ballMgr->FixedUpdate(engine::Time::fixedDeltaTime());
    }
    Match::MatchPhases::Scope timed(MatchPhase::Logic);
    if (playerMgr) playerMgr->Update();
    gameState->PhysicsTick();
}

// Takes the smallest stretch that both ball and module allow. Asked for 10 steps, with 6 quiet for
// the ball and 4 of those accepted by the module, it advances the ball by 4 and returns 4; the
// caller still owes the other 6.
int GameManager::WaitPhysicsTicks(int steps) {
    // Paused steps would do nothing, so all of them count as taken.
    if (Paused(*this)) return steps;
    // A state switch is pending, and an ordinary PhysicsTick has to carry it out. A result of 0
    // tells the caller to run one.
    if (gameState->nextState != GameStateType::None) return 0;
    const float step = engine::Time::fixedDeltaTime();
    // Up to the ball's first step that reports or does more than keep its time.
    const int quiet = ballMgr ? ballMgr->QuietSteps(steps, step) : steps;
    if (quiet <= 0) return 0;
    Module* module = gameModule->curModule.get();
    // The player manager's update does nothing, and the waiting updates read nothing of the ball,
    // whose steps here change nothing they read: its steps are taken after them.
    const int taken = module ? module->WaitSteps(gameState->state, quiet) : quiet;
    // The ball gets the steps taken, not the quiet ones found, or its clock would run ahead of the
    // module's.
    if (ballMgr) ballMgr->TakeQuietSteps(taken, step);
    return taken;
}

void GameManager::LateTick() {
    if (gameCamera) gameCamera->LateTick(gameInfo.get());
}

// Falls back to the common directing when there is no skill directing. In a headless match both
// are null, so direction becomes null too.
void GameManager::SetDirection(bool isSkill) {
    direction = isSkill && skillDirection ? static_cast<Match::Direction*>(skillDirection.get())
                                          : gameDirection.get();
}

// Any request first ends a running skip. Going from ChangeInning to BatterAdmission makes two
// calls, ChangeInningEnd forced and then BatterAdmission with the caller's force; a request for
// ChangeInningEnd itself makes one.
void GameManager::SetGameState(GameStateType type, bool force) {
    if (gameJumper) gameJumper->SetSkipState(false);
    if (gameState->state == GameStateType::ChangeInning && type != GameStateType::ChangeInningEnd)
        gameState->SetState(GameStateType::ChangeInningEnd, true);
    gameState->SetState(type, force);
}

void GameManager::ChangeModule(PlayModuleType type, bool force) {
    // Module and module UI receive the same state, so both enter on equal terms.
    gameModule->Change(type, force, gameState->state);
    if (gameModuleUI) gameModuleUI->Change(type, force, gameState->state);
}

void GameManager::ChangeInning(InningType, bool) {
    awayTeam->isPitcherChange = false;
    homeTeam->isPitcherChange = false;
}

void GameManager::OnReset() {
    // Once stopped, the timer is left alone by Tick until something activates it again.
    FromPitcherThrowTimer.Active(false);
    Zelt::Mechanism::EventManager* events = Zelt::Mechanism::Instance::EVENT_MANAGER();
    events->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Reset, -1);
    events->OnEvent_Offense(Zelt::Mechanism::OFFENSE_EVENT_TYPE::Reset, -1);
    if (ballMgr) ballMgr->Reset();
}

// Empty slots and players without attributes are passed over. In the bottom half the home side is
// refreshed first, otherwise the away side.
void GameManager::RefreshPlayerStatus() {
    for (Match::Team* team : {attackTeam(), defenseTeam()}) {
        for (Match::Player* player : team->batters)
            if (player && player->playerAttribute) player->playerAttribute->RefreshAttributes();
        for (Match::Player* player : team->pitchers)
            if (player && player->playerAttribute) player->playerAttribute->RefreshAttributes();
    }
}

void GameManager::RefreshPlayerShadow() {
    for (Match::Team* team : {attackTeam(), defenseTeam()}) {
        for (Match::Player* player : team->batters)
            if (player) player->RefreshShadow();
        for (Match::Player* player : team->pitchers)
            if (player) player->RefreshShadow();
    }
}

void GameManager::RefreshPlayerRecord() {
    for (Match::Team* team : {attackTeam(), defenseTeam()}) {
        for (Match::Player* player : team->batters)
            if (player && player->recorder) player->recorder->RefreshTotalReocrd();
        for (Match::Player* player : team->pitchers)
            if (player && player->recorder) player->recorder->RefreshTotalReocrd();
    }
}

bool GameManager::isTieBreaking() const { return gameInfo && gameInfo->isTieBreaking; }

bool GameManager::isAllStar() const { return gameInfo && gameInfo->isAllStar; }

bool GameManager::pause() const { return Paused(*this); }

// Any value other than Bottom counts as the away side batting. defenseTeam tests the same value
// with the sides swapped, so the two never name the same team.
Match::Team* GameManager::attackTeam() const {
    return gameInfo->inningType() == InningType::Bottom ? homeTeam.get() : awayTeam.get();
}

Match::Team* GameManager::defenseTeam() const {
    return gameInfo->inningType() == InningType::Bottom ? awayTeam.get() : homeTeam.get();
}

// Read from the shared set-up data, not from this match's gameInfo; empty when there is no data
// manager.
std::optional<int> GameManager::stadiumTID() const {
    const DataManager* data = Match::Instance::dataMgr();
    return data ? std::optional<int>(data->setInfo.stadiumTID) : std::nullopt;
}

// Before gameAct is built and after it is destroyed, a change is dropped silently.
void GameManager::AddChange(const Match::Team* team, const Match::ChangeInfo& info) {
    if (gameAct) gameAct->change.AddData(team, info);
}

void GameManager::OnChangePlayer(Match::Player* inPlayer, Match::Player* outPlayer, bool isBatter) {
    Match::GameRecorder::OnChangePlayer(inPlayer, outPlayer, isBatter);
}

void GameManager::OnHitBall() { Match::ActState::OnHitBall(); }

bool GameManager::IsEqualSituation(int situationID, int scoreType, int scoreUnit) const {
    return Match::ActState::IsEqualSituation(situationID, scoreType, scoreUnit);
}

void GameManager::AddPlayerLoad(std::function<bool()> load) {
    RescLoader::ADD(RescType::Player, std::move(load));
}

// Ties the rules to the animation: the pitch is thrown when the motion reaches its Throw moment,
// not when a state begins. The handlers are plain functions that carry no match pointer. The Hit
// moment runs the same handler as OnHitBall above.
void GameManager::RegisterActMoments(Zelt::Mechanism::AnimatorEvent& events) {
    using Moment = Zelt::Mechanism::AnimatorEvent::Type;
    events.Register(Moment::Throw, Match::ActState::OnPitching);
    events.Register(Moment::CatcherCatchReady, Match::ActState::OnCatcherCatch);
    events.Register(Moment::CatcherReturn, Match::ActState::OnCatcherReturn);
    events.Register(Moment::CatcherReturn1B, Match::ActState::OnCatcherReturn1B);
    events.Register(Moment::CatcherReturn3B, Match::ActState::OnCatcherReturn3B);
    events.Register(Moment::Hit, Match::ActState::OnHitBall);
    events.Register(Moment::RunToFirstBase, Match::ActState::OnRunToFirstBase);
}

// This and the two calls below do nothing while there is no gameInterface, which is created late
// in Initialize, after the teams and the player manager.
void GameManager::OnStealUI(E_PLAYER_POSITION runner, bool active) {
    if (gameInterface) gameInterface->OnSteal(runner, active);
}

void GameManager::OnSkillEffectUI(const SkillInfo& info) {
    if (gameInterface) gameInterface->OnSkillEffectUI(info);
}

void GameManager::OnSkillCutSceneUI(const SkillInfo& info) {
    if (gameInterface) gameInterface->OnSkillCutSceneUI(info);
}
