#pragma once
#include <vector>

#include "engine/Object.h"

enum class E_PLAYER_POSITION;
class IGameManager;
class ProjectorItem;

namespace engine {
class GameObject;
}

// The coloured markers under the players during a live play: the batter-runner and the runners
// in the attacking side's colour, and the last fielders who had the ball or are about to get it in
// the fielding side's. A player's marker is made on his projector mount the first time and kept
// there. Fielders are remembered by their role, so a fielder who leaves the field is never reached.
class TeamProjectorManager {
  public:
    explicit TeamProjectorManager(IGameManager* gm) : gameMgr(gm) { isMyTeam = AttackIsMine(); }

    // Markers under the batter and the runners on base, in the attacking side's colour.
    void SetRunner();
    // A new marker on the model's projector mount ("[Item] Not exist : InGame, ProjectorItem"
    // without the template), coloured and shown, added to the runners' list.
    ProjectorItem* CreateItem(engine::GameObject* model);
    void SetRunnerActive(bool active);
    // The fielder with the ball, or about to receive it: the one before him stays marked, the one
    // before that loses his marker. The same fielder again changes nothing.
    void SetCatcher(E_PLAYER_POSITION fielder);
    void SetActiveThrowCather(bool active);
    // The fielder's marker, made when he has none; null without his model.
    ProjectorItem* FindThrowPlayerItem(E_PLAYER_POSITION fielder);
    // Runners' and fielders' markers.
    void SetActive(bool active);
    void ClearThrowCather();

    IGameManager* gameMgr;
    bool isMyTeam = false;
    std::vector<engine::Handle<ProjectorItem>> lstRunner;
    E_PLAYER_POSITION pastCatcher{};  // ePP_NONE
    E_PLAYER_POSITION prevCatcher{};  // ePP_NONE
    E_PLAYER_POSITION currCatcher{};  // ePP_NONE

  private:
    bool AttackIsMine() const;
    // The marker on the mount of the player in that role: its first child's, or a new one.
    ProjectorItem* ItemOf(E_PLAYER_POSITION role, bool& created);
};
