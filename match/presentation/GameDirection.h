#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/RandomStream.h"
#include "match/presentation/Direction.h"
#include "tables/IngameDirectionCondition.h"

enum class E_PLAYER_POSITION;

namespace engine {
class GameObject;
}
namespace Zelt::Mechanism {
class Actor;
}

// The common directing: turns match events into short staged scenes (a camera shot, motions and
// follow-ups), one group of the scene's table rows drawn among those whose conditions fit. The
// directing only watches the match: its draws come from a source of its own, seeded from the
// match's seed, so the match plays the same with or without it. Each group played is logged at
// debug level as "[DIRECTION] scene (group)".
class GameDirection : public Match::Direction {
  public:
    // Seconds the throw and the hit directing of the user's pitch and swing last.
    static constexpr float throwDirectingTime = 2.0f;
    static constexpr float hitDirectingTime = 2.0f;

    GameDirection();

    // Plays the scene named by the member.
    float PlayDirection(IngameDirectionType type, E_PLAYER_POSITION position);
    // Chooses and plays one group of the scene: the groups whose rows all pass are candidates by
    // their first row's weight, drawn over max(total, 100) (so weights under 100 in all leave a
    // chance of nothing); a passing group of negative link plays first, along with the chosen one.
    // The chosen group's length in seconds, 0 when nothing played. Clears the pending follow-up.
    float PlayDirection(const std::string& type, E_PLAYER_POSITION position);
    // Plays one group: the first camera of at least 6 characters is taken (on the ball for target
    // 99, else on the first resolved player's body), every row's motion starts, the last follow-up
    // of more than 3 characters is kept. Its longest row time.
    float PlayDirection(const std::vector<IngameDirectionConditionData>& rows, E_PLAYER_POSITION position);
    // Starts one motion on the target's player, with a variant drawn from min to max inclusive: the
    // situation of that name among the pitcher's, the catcher's or the fielders' (the fielder at
    // `position`), or the batter's or the runner's (at `position`) event of that name. A name that is
    // no member of the role's list starts nothing. The catcher's Mound takes him to the pitcher.
    void PlayDirectionMotion(int target, E_PLAYER_POSITION position, const std::string& motion, int min,
                             int max);
    // One condition of a row; an unknown code logs "not exist direction condition : {0}" and fails.
    bool isDirectionCondition(int condition, int value, E_PLAYER_POSITION position) const;
    // 11 the pitcher, 12 the catcher, 13 the batter, 14 and 15 the player at `position`; else none.
    static Zelt::Mechanism::Actor* GetDirectionTargetPlayer(int target, E_PLAYER_POSITION position);
    // Every frame: chains the pending follow-up once the current scene has run out (unscaled time).
    void Update();

    void PlayPitchAdmissionDirection() override;
    void PlayBatterAdmissionDirection() override;
    void PlayThrowDirectingDirection() override;
    void OnUpdateThrowDirecting(float time) override;
    void OnExitThrowDirecting() override;
    void PlayHitDirectingDirection() override;
    void OnUpdateHitDirecting(float time) override;
    void OnExitHitDirecting() override;

    std::string nextDirectionType;

  private:
    // Out of the frame's path, which then keeps no string of its own.
    [[gnu::noinline]] void PlayNextDirection();
    bool GroupPasses(const std::vector<IngameDirectionConditionData>& rows, E_PLAYER_POSITION position,
                     int scoreType, int scoreUnit) const;

    engine::RandomStream random_;
    // Kept between scenes, so that choosing one allocates nothing.
    using Candidate = std::pair<int, const std::vector<IngameDirectionConditionData>*>;
    std::vector<Candidate> candidates_;
};
