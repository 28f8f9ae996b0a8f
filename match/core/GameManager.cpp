/*
 * Owns the parts of a running match and drives them each frame. Initialize builds them from the
 * mode's data manager, and the ticks, state changes and team queries need it to have run. Tick and
 * PhysicsTick move the ball and then the game state, and both stop while the match is paused.
 * Attack and defence are not stored but worked out from the current half.
 */
#include "match/core/GameManager.h"

#include "engine/Time.h"
#include "match/ball/BallManager.h"
#include "match/characters/Team.h"
#include "match/core/DataManager.h"
#include "match/core/GameForceSystem.h"
#include "match/core/GameInfo.h"
#include "match/core/IUtility.h"
#include "match/core/Player.h"
#include "match/presentation/GameCamera.h"

GameManager::GameManager() { IUtility::gameMgr = this; }

GameManager::~GameManager() {
    // Cleared only if it still points here, so destroying an older manager does not unhook a newer
    // one.
    if (IUtility::gameMgr == this) IUtility::gameMgr = nullptr;
}

bool GameManager::Initialize(const DataManager& dataMgr, bool simulator) {
    gameInfo = std::make_unique<Match::GameInfo>();
    // The match info is filled before the state, teams and modules are made, since they receive
    // this manager and its queries read that info.
    gameInfo->Reset(dataMgr.setInfo);
    gameState = std::make_unique<GameState>(this);
    awayTeam = std::make_unique<Match::Team>(this);
    homeTeam = std::make_unique<Match::Team>(this);
    awayTeam->Initialize(dataMgr.teamMgr.awayTeam());
    homeTeam->Initialize(dataMgr.teamMgr.homeTeam());
    gameModule = std::make_unique<GameModule>(this);
    // A simulated match leaves these three null, so code that uses them has to check, as
    // ChangeModule does.
    if (!simulator) {
        gameModuleUI = std::make_unique<GameModuleUI>();
        gameForce = std::make_unique<GameForceSystem>();
        gameCamera = std::make_unique<GameCamera>();
    }
    return true;
}

// The presentation parts go first and the match info last, so the info outlives the parts built
// after it. The ball manager is not created here and is only let go.
void GameManager::Destroy() {
    gameCamera.reset();
    gameForce.reset();
    gameModuleUI.reset();
    gameModule.reset();
    awayTeam.reset();
    homeTeam.reset();
    gameState.reset();
    gameInfo.reset();
    ballMgr = nullptr;
}

void GameManager::Tick() {
    if (pause()) return;
    // The ball moves first, so the state's tick works with this frame's ball.
    if (ballMgr) ballMgr->Update();
    gameState->Tick();
    // Comes after the state's tick, so a timer started during that tick already counts this frame.
    if (FromPitcherThrowTimer.Active()) FromPitcherThrowTimer.AddDeltaTime();
}

void GameManager::PhysicsTick() {
    if (pause()) return;
    if (ballMgr) ballMgr->FixedUpdate(engine::Time::fixedDeltaTime());
    gameState->PhysicsTick();
}

void GameManager::LateTick() {}

void GameManager::SetGameState(GameStateType type, bool force) {
    // A change of inning cannot be left without passing through its end state: a request for Throw
    // during ChangeInning sets ChangeInningEnd first, then Throw. A request for ChangeInningEnd
    // itself is not doubled.
    if (gameState->state == GameStateType::ChangeInning && type != GameStateType::ChangeInningEnd)
        gameState->SetState(GameStateType::ChangeInningEnd, true);
    gameState->SetState(type, force);
}

void GameManager::ChangeModule(PlayModuleType type, bool force) {
    gameModule->Change(type, force, gameState->state);
    if (gameModuleUI) gameModuleUI->Change(type, force, gameState->state);
}

void GameManager::ChangeInning(InningType, bool) {
    awayTeam->isPitcherChange = false;
    homeTeam->isPitcherChange = false;
}

void GameManager::OnReset() {
    FromPitcherThrowTimer.Active(false);
    if (ballMgr) ballMgr->Reset();
}

void GameManager::RefreshPlayerStatus() {
    for (Match::Team* team : {attackTeam(), defenseTeam()}) {
        for (Match::Player* player : team->batters)
            if (player && player->playerAttribute) player->playerAttribute->RefreshAttributes();
        for (Match::Player* player : team->pitchers)
            if (player && player->playerAttribute) player->playerAttribute->RefreshAttributes();
    }
}

bool GameManager::isTieBreaking() const { return gameInfo && gameInfo->isTieBreaking; }

bool GameManager::isAllStar() const { return gameInfo && gameInfo->isAllStar; }

// A network game never reads as paused, whatever the flag says.
bool GameManager::pause() const { return !isNetworkGame() && gameInfo && gameInfo->pause; }

Match::Team* GameManager::attackTeam() const {
    // Any half other than Bottom puts the away team at bat. defenseTeam mirrors this test, so the
    // two always name opposite sides; change them together.
    return gameInfo->inningType() == InningType::Bottom ? homeTeam.get() : awayTeam.get();
}

Match::Team* GameManager::defenseTeam() const {
    return gameInfo->inningType() == InningType::Bottom ? awayTeam.get() : homeTeam.get();
}
