#pragma once
#include <memory>

#include "match/sim/actors/ActorAttribute.h"
#include "match/sim/actors/ActorObject.h"
#include "tables/E_PLAYER_POSITION.h"

enum class PlayerPitcherHand;

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Zelt::Mechanism {

class ActorAnimation;
class ActorGraphic;
class IFielder;
class RunnerAI;

// One person on the field as the simulation sees it: identity and role, the scene side, the
// animation driver and the decision maker (a fielder or a runner). The registry owns the actors;
// an actor owns its scene side, driver and decision makers, never the scene object itself.
class Actor {
  public:
    Actor();
    ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    void SetPlayerPosition(E_PLAYER_POSITION position) { playerRole = position; }
    // Stores identity and hands; with a scene object also binds the scene side and makes the
    // animation driver.
    void SetPlayerDefault(engine::GameObject* goPlayer, PlayerPitcherHand pitchHand, bool bHomeTeam,
                          bool bLeft, int uniqueID, int cardTID, int uniformTID);
    void SetActorGraphic(ActorGraphic* graphic) { actorGraphic = graphic; }
    // The fielder for roles 1-9, the runner for the batter and roles 11-13; other roles get none.
    void SetDefenseAI();
    void SetRunnerAI();
    void Reset();
    // Shows or hides the scene object; nothing without one.
    void SetActive(bool active);
    void Pause();
    void UnPause();
    void Update() {}
    void SwitchPartsRole();
    void SwitchBatter2RunnerParts();
    // Only the catcher's dressing shows or hides the parts in front of the camera.
    void ExceptActiveParts_Camera(bool active);

    bool isBatter() const { return playerRole == E_PLAYER_POSITION::ePP_BATTER; }
    bool isPitcher() const { return playerRole == E_PLAYER_POSITION::ePP_P; }
    bool isCatcher() const { return playerRole == E_PLAYER_POSITION::ePP_C; }
    bool isRunner() const;
    bool isDefender() const;
    bool isInfielder() const;
    bool isOutfielder() const;
    bool isJudge() const;
    bool isCoach() const;
    // The animation driver's animator; null without one.
    engine::Animator* animator() const;

    std::unique_ptr<ActorObject> model;
    std::unique_ptr<ActorAnimation> actorAnim;
    ActorGraphic* actorGraphic = nullptr;
    int IKStateMachineHash = 0;
    std::unique_ptr<RunnerAI> aiRunner;
    std::unique_ptr<IFielder> dPlayer;
    ActorAttribute actorAttrib;
    PlayerPitcherHand pitcherHand{};  // R_Over, the zero member: declared here, defined in PlayerTypes.h
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    int playerUniqueTID = 0;
    int cardTID = 0;
    int uniformTID = 0;
    bool isLeftHand = false;
    bool isHomeTeam = false;
};

}  // namespace Zelt::Mechanism
