#pragma once
#include <cstdint>
#include <memory>

#include "match/characters/IGameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameModuleUI.h"
#include "match/flow/GameState.h"
#include "match/sim/core/CustomTimer.h"

class BallManager;
class DataManager;
class GameCamera;
class GameDirection;
class GameEffect;
class GameForceSystem;
class GameJumper;
class GameSound;
class HUDManager;
class TeamProjectorManager;
class PlayerManager;
class ResourceCacheManager;
class SkillDirection;
class SkillManager;
class StadiumManager;
class UserPlayPattern;
enum class InningType;

namespace Match {
class Direction;
class GameAct;
class GameAction;
class GameInfo;
class MatchProtocol;
class GameInterface;
class GameRecorder;
class GameSituation;
class Team;
}  // namespace Match

// The root of one match: owns its managers, builds them in a fixed order, runs the frame,
// physics-step and after-frame loop and forwards state changes to the state machine. Game logic
// and state switches happen in the physics step; panels update in the frame.
class GameManager final : public IGameManager {
  public:
    GameManager();
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Builds the match from its set-up data: a fresh simulation (whose ball the match drives), the
    // shared state reset from the set-up, the state
    // machine, the away side then the home side from the set-up's teams, the module holder with
    // no module yet, the recorder and both situation logs and, unless simulator, the module UI holder, the
    // forced outcomes, the camera rig and the sound. A headless (simulator) match has no presentation but
    // runs the same loop. True.
    bool Initialize(const DataManager& dataMgr, bool simulator);
    void Destroy();

    // Each does nothing while paused, except LateTick (the camera's after-frame work).
    void Tick();
    void PhysicsTick();
    // The next PhysicsTicks, up to `steps` of them, at once where in each the ball only keeps its
    // time, resting or flying without a report (BallManager::QuietSteps), and the state only waits
    // (see Module::WaitSteps); returns how many it took.
    int WaitPhysicsTicks(int steps);
    void LateTick();

    // Leaving ChangeInning always passes through ChangeInningEnd (forced) first.
    void SetGameState(GameStateType type, bool force) override;
    GameStateType GetGameState() const override { return gameState->state; }
    GameStateType GetNextGameState() const { return gameState->nextState; }

    // Sets the next module type; with force switches at once (a module of the same type stays)
    // and enters it with the current state. The module UI follows.
    void ChangeModule(PlayModuleType type, bool force);
    // A half-inning changes: neither side's pitchers were exchanged in it yet.
    void ChangeInning(InningType type, bool bSimulator);
    // The per-play reset: the throw timer stops and goes back to 0, the defence and the offence
    // are reset, then the ball.
    void OnReset();
    // Refreshes the ratings of every present batter, then pitcher, of the attacking side, then of
    // the defending side.
    void RefreshPlayerStatus();
    // Every present player's shadow for his role, in the same order as the status.
    void RefreshPlayerShadow();
    // In the same order, rebuilds the total record of every present player's recorder.
    void RefreshPlayerRecord();

    PlayModuleType curModuleType() const override {
        return gameModule ? gameModule->moduleType() : PlayModuleType::Max;
    }
    bool isNetworkGame() const override { return curModuleType() == PlayModuleType::NetPlay; }
    bool isLocalGame() const { return !isNetworkGame(); }
    bool isManualGame() const {
        return curModuleType() == PlayModuleType::SinglePlay || curModuleType() == PlayModuleType::NetPlay;
    }
    bool isTieBreaking() const;
    bool isAllStar() const override;
    bool isCatcherLead() const { return true; }
    bool isAutoDefense() const { return true; }
    bool isAutoRunning() const { return true; }
    bool isAutoTracking() const { return true; }
    // The skill directing becomes the one in use, or the common directing again.
    void SetDirection(bool isSkill);
    // Never in net play.
    bool pause() const;
    int playType() const { return 0; }
    // The home side bats in the bottom half.
    Match::Team* attackTeam() const override;
    Match::Team* defenseTeam() const override;

    Match::GameInfo* GetGameInfo() const override { return gameInfo.get(); }
    Match::Team* GetTeam(bool home) const override { return home ? homeTeam.get() : awayTeam.get(); }
    PlayerManager* GetPlayerManager() const override { return playerMgr.get(); }
    GameCamera* GetGameCamera() const override { return gameCamera.get(); }
    GameDirection* GetGameDirection() const override { return gameDirection.get(); }
    GameEffect* GetGameEffect() const override { return gameEffect.get(); }
    BallManager* GetBallManager() const override { return ballMgr; }
    std::optional<int> stadiumTID() const override;
    void AddChange(const Match::Team* team, const Match::ChangeInfo& info) override;
    void OnChangePlayer(Match::Player* inPlayer, Match::Player* outPlayer, bool isBatter) override;
    void OnHitBall() override;
    bool IsEqualSituation(int situationID, int scoreType, int scoreUnit) const override;
    void AddPlayerLoad(std::function<bool()> load) override;
    void RegisterActMoments(Zelt::Mechanism::AnimatorEvent& events) override;
    void OnStealUI(E_PLAYER_POSITION runner, bool active) override;
    void OnSkillEffectUI(const SkillInfo& info) override;
    void OnSkillCutSceneUI(const SkillInfo& info) override;

    std::unique_ptr<Match::GameInfo> gameInfo;
    std::unique_ptr<GameState> gameState;
    std::unique_ptr<Match::GameAct> gameAct;
    std::unique_ptr<GameModule> gameModule;
    std::unique_ptr<GameModuleUI> gameModuleUI;      // none in a headless match
    std::unique_ptr<GameForceSystem> gameForce;      // none in a headless match
    std::unique_ptr<GameCamera> gameCamera;          // none in a headless match
    std::unique_ptr<GameDirection> gameDirection;    // none in a headless match
    std::unique_ptr<SkillDirection> skillDirection;  // none in a headless match
    // The directing of the throw and the batted ball: a skill's cut-scene or the common one.
    Match::Direction* direction = nullptr;
    std::unique_ptr<TeamProjectorManager> teamProjectorMgr;  // none in a headless match
    std::unique_ptr<GameSound> gameSound;                    // none in a headless match
    std::unique_ptr<ResourceCacheManager> resourceCacheMgr;  // none in a headless match
    std::unique_ptr<UserPlayPattern> userPlayPattern;        // none in a headless match
    std::unique_ptr<StadiumManager> stadiumMgr;              // none in a headless match
    std::unique_ptr<PlayerManager> playerMgr;
    std::unique_ptr<Match::GameInterface> gameInterface;
    std::unique_ptr<Match::Team> awayTeam;
    std::unique_ptr<Match::Team> homeTeam;
    std::unique_ptr<Match::GameRecorder> gameRecorder;
    std::unique_ptr<Match::GameAction> gameAction;        // the simulation's judge reports come in here
    std::unique_ptr<Match::MatchProtocol> matchProtocol;  // the match server's, in every mode
    std::unique_ptr<Match::GameSituation> gameSituation;  // the play-by-play
    std::unique_ptr<Match::GameSituation> sendSituation;  // net play: this turn's entries
    std::unique_ptr<GameJumper> gameJumper;               // the tap that skips a directing
    std::unique_ptr<SkillManager> skillMgr;  // after the teams: its skills point at their players
    std::unique_ptr<GameEffect> gameEffect;  // none in a headless match
    std::unique_ptr<HUDManager> hudManager;  // the name tags, where a screen draws them
    BallManager* ballMgr = nullptr;          // the simulation's
    CustomTimer FromPitcherThrowTimer;
    // How many reports the ball has made (ActState::OnBallReport): what one sets off may change
    // the play in the middle of a frame's fixed steps.
    std::uint64_t ballReports = 0;
};
