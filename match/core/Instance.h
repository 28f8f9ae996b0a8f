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
};

}  // namespace Match
