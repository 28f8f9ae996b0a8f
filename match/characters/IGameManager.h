#pragma once
#include <functional>
#include <optional>

#include "match/situation/GameStateType.h"
#include "match/situation/PlayModuleType.h"

class BallManager;
class GameCamera;
class GameDirection;
class GameEffect;
class PlayerManager;
enum class E_PLAYER_POSITION;
struct SkillInfo;

namespace Match {
class GameInfo;
class Player;
class Team;
struct ChangeInfo;
}  // namespace Match

namespace Zelt::Mechanism {
class AnimatorEvent;
}  // namespace Zelt::Mechanism

// The match's manager as the characters, the presentation and the skills see it. They lie below
// the flow, so they are handed this and never the manager itself; GameManager implements it.
class IGameManager {
  public:
    // The manager of the match this thread plays, or null. The flow installs the lookup, as the
    // simulation's GameInfo lookup is installed.
    using Lookup = IGameManager* (*)();
    static IGameManager* Current() { return current_ ? current_() : nullptr; }
    static void SetCurrent(Lookup lookup) { current_ = lookup; }

    // The match's parts; null when the match has none.
    virtual Match::GameInfo* GetGameInfo() const = 0;
    virtual Match::Team* GetTeam(bool home) const = 0;
    virtual Match::Team* attackTeam() const = 0;
    virtual Match::Team* defenseTeam() const = 0;
    virtual PlayerManager* GetPlayerManager() const = 0;
    virtual GameCamera* GetGameCamera() const = 0;
    virtual GameDirection* GetGameDirection() const = 0;
    virtual GameEffect* GetGameEffect() const = 0;
    virtual BallManager* GetBallManager() const = 0;
    // The park the match is set in; none without the match's data.
    virtual std::optional<int> stadiumTID() const = 0;

    virtual GameStateType GetGameState() const = 0;
    virtual void SetGameState(GameStateType type, bool force) = 0;
    virtual PlayModuleType curModuleType() const = 0;
    virtual bool isNetworkGame() const = 0;
    virtual bool isAllStar() const = 0;

    // What the flow does when a side changes a player: the change joins this act's changes, and
    // the two players' records follow it.
    virtual void AddChange(const Match::Team* team, const Match::ChangeInfo& info) = 0;
    virtual void OnChangePlayer(Match::Player* inPlayer, Match::Player* outPlayer, bool isBatter) = 0;
    // The act's answers to the batted ball and to an AI situation row.
    virtual void OnHitBall() = 0;
    virtual bool IsEqualSituation(int situationID, int scoreType, int scoreUnit) const = 0;
    // The characters' load step, and the act's handlers of the animation moments it acts on.
    virtual void AddPlayerLoad(std::function<bool()> load) = 0;
    virtual void RegisterActMoments(Zelt::Mechanism::AnimatorEvent& events) = 0;
    // The match screen's answers to a steal and to a skill's effect and cut scene.
    virtual void OnStealUI(E_PLAYER_POSITION runner, bool active) = 0;
    virtual void OnSkillEffectUI(const SkillInfo& info) = 0;
    virtual void OnSkillCutSceneUI(const SkillInfo& info) = 0;

  protected:
    ~IGameManager() = default;

  private:
    static inline Lookup current_ = nullptr;
};
