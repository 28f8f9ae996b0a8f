#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match/core/GameModuleUI.h"
#include "match/core/GameStateType.h"
#include "match/core/PlayModuleType.h"
#include "match/core/UIDelegaters.h"

class DataManager;
class GameManager;
class RescLoader;

namespace Match {

class GameInfo;
class Player;
class Team;
struct ChangeData;

// The one door to the running match of this thread (each thread runs its own match). The match scene builds
// the match through it, drives it with Tick every frame, PhysicsTick every physics step and LateTick after
// every frame, and tears it down; everything else reaches the running match only through it. Outside a match
// it holds nothing and its views answer null, -1 or 0.
class Instance {
  public:
    // Keeps the set-up data and the loader (a plain one when none is given) and builds the match.
    static bool Initialize(std::shared_ptr<DataManager> data, std::unique_ptr<RescLoader> loader,
                           bool simulator);
    // Runs the loader's steps; the match scene calls it once, when the stadium is up.
    static bool Loading();
    // A loader exists and is not done.
    static bool isLoading();
    static void Destroy();

    // Each does nothing outside a match or while it is loading.
    static void Tick();
    static void PhysicsTick();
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
    };

  private:
    static thread_local std::unique_ptr<GameManager> gameMgr_;
    static thread_local std::shared_ptr<DataManager> dataMgr_;
    static thread_local std::unique_ptr<RescLoader> rescLoader_;
};

}  // namespace Match
