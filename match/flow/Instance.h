#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "match/flow/GameModuleUI.h"
#include "match/flow/UIDelegaters.h"

class DataManager;
class GameCamera;
class GameManager;
class RescLoader;
enum class BallType;
enum class CarelessPitchType;
enum class GameStateType;
enum class HitResult;
enum class InningType;
enum class MatchStatus : std::uint8_t;
enum class PlayModuleType;
enum class TurnResult;
enum class batter_swing;
struct StadiumData;

namespace engine {
class GameObject;
}  // namespace engine

namespace Match {

class GameInfo;
class GameSituation;
class Player;
struct PitchingData;
struct PitchingPredictionData;
class Team;
struct ChangeData;

// The door to the thread's current match (each thread runs its own). The match scene builds a match
// through it, which it keeps until Destroy, drives it with Tick every frame, PhysicsTick every
// physics step and LateTick after every frame, and tears it down; its views answer from the current
// match (see Match), the one it built or one made current by its owner. Outside a match they
// answer null, -1 or 0.
class Instance {
  public:
    // Replaces the match it built with a new one on the set-up data and the loader (a plain one when
    // none is given), current from now on.
    static bool Initialize(std::shared_ptr<DataManager> data, std::unique_ptr<RescLoader> loader,
                           bool simulator);
    // Runs the loader's steps; the match scene calls it once, when the stadium is up.
    static bool Loading();
    // A loader exists and is not done.
    static bool isLoading();
    // Tears down the match it built (no other); none is current after it.
    static void Destroy();

    // Each does nothing outside a match or while it is loading.
    static void Tick();
    static void PhysicsTick();
    // The next PhysicsTicks, up to `steps` of them, at once where the match only waits through
    // them (GameManager::WaitPhysicsTicks); returns how many it took.
    static int WaitPhysicsTicks(int steps);
    static void LateTick();
    // The back key during a match: a net-play match exits; a local one is paused, or resumed when
    // it is paused.
    static void OnBack();

    // The first load step: keeps the module-UI factory, switches by force to the set-up's play
    // module and marks this client as the main one in local play.
    static void LoadMatch01(GameModuleUI::Factory factory);
    static void ChangePlayModule(PlayModuleType type, bool force);
    // Called after every change of play module; the match server's protocol links here.
    static void OnLinkProtocol() {}
    // Makes a running match's game camera reload its camera tables; nothing outside a match.
    static void ReloadTBL();
    // Plays a match sound (an EffectSoundType) when the match has its sound.
    static void PlaySound(int soundType);

    // A screen listens to a key of the command surface; nothing outside a match.
    static void AttachDelegate(const std::string& key, const void* listener,
                               UIDelegaters::dgOnInterface handler);
    // The player in that field role; null outside a match or without one.
    static Player* GetPlayer(int position);
    // The user's confirmed substitutions, handed to the command surface.
    static void OnChangePlayer(const std::vector<ChangeData>& datas);

    static GameManager* gameMgr();
    // The data the running match is built from; outside a match, the current mode's (the one the
    // next match will be built from), or null.
    static DataManager* dataMgr();
    static RescLoader* rescLoader();
    static GameInfo* gameInfo();
    static PlayModuleType playModuleType();
    static bool isNetworkGame();
    static Team* attackTeam();
    static Team* defenseTeam();
    static Team* awayTeam();
    static Team* homeTeam();

    // The running match's state for panels and the simulation.
    class MatchInfo {
      public:
        static bool isValid() { return gameInfo() != nullptr; }
        // -1 (0) without set-up data.
        static int gameMode();
        static int gameSubMode();
        // Sets the state without force; reads the current one (None outside a match).
        static GameStateType gameState();
        static void gameState(GameStateType type);
        // The runs of each side; 0 outside a match.
        static int awayScore();
        static int homeScore();
        // Outside a match the numbers read 0, the flags false, the half Top, the results none.
        static int inning();
        static InningType inningType();
        static int inningLimit();
        static int inningScore();  // the runs of the half being played
        static int strikeCount();
        static int ballCount();
        static int outCount();
        static bool isLocalGame();
        static bool isManualGame();
        static bool isAllStar();
        static bool isCatcherLead();
        static bool isAutoTracking();
        static bool isAutoDefense();
        static bool isAutoRunning();
        // The current pitch and swing.
        static const PitchingPredictionData* pitchingPrediction();  // null without one
        static int pitchTID();
        static engine::Vector2 pitchPos();
        static float ballReachTime();
        static CarelessPitchType carelessPitch();
        static bool isPitchStart();
        static bool isSwing();
        static bool isHit();
        static engine::Vector3 hitPos();
        static float LHValue();
        static float LRValue();
        static float hitForce();
        static float impactDistance();
        static bool hitSlice();
        static float sliceAngle();
        static float slicePoint();
        static batter_swing swingType();
        static HitResult hitResult();
        static TurnResult turnResult();
        static bool isContactMiss();
        static float playerStatusTime();
        static float pitchAndStealTime();
        static float changePlayerTime();
        static float hrModeStartTime();
        static bool isMyPause();
        static bool isOtherPause();
        static MatchStatus matchStatus();
        static bool mainClient();
        // The steal state, and the steals from first, second and third.
        static bool isSteal();
        static bool isSteal1B();
        static bool isSteal2B();
        static bool isSteal3B();
        static const std::vector<PitchingData>* listPitching();  // null outside a match
        static const GameSituation* gameSituation();             // null outside a match
        // Sets through the command surface's pause; reads the shared state's flag.
        static bool pause();
        static void pause(bool value);
        // The batting act's hit indicator.
        static engine::Vector2 hitIndicatorPos();
        static void hitIndicatorPos(engine::Vector2 pos);
    };

    // The ball of the running match; a still ball at the origin outside a match.
    class Ball {
      public:
        static BallType ballType();
        static engine::Vector3 position();
        // The ball path's zero point (its z 0).
        static engine::Vector3 zeroPosition();
        // A point along the ball path.
        static engine::Vector3 FindPosition(float ratio);
        // An impact point of the computed flight.
        static engine::Vector3 GetImpactPosition(int index);
    };

    class Cam {
      public:
        static GameCamera* gameCamera();  // null in a headless match
        static bool isActiveName();
    };

    class StadiumInfo {
      public:
        // The match has a park (not a headless one).
        static bool isValid();
        static engine::GameObject* goStadium();
        static const StadiumData* data();
    };

    class MatchFunc {
      public:
        // A throw to the base of the lead stealing runner.
        static void OnStealThrow();
    };
};

}  // namespace Match
