#pragma once

class GameManager;
class GameForceSystem;

namespace Match {

class GameInfo;
class Player;
class Team;

// The base of the per-pitch acts: each works on the shared state of the match it belongs to,
// looking its parts up afresh on every call.
class Act {
  public:
    explicit Act(GameManager* gm) : gameMgr(gm) {}
    virtual ~Act() = default;

    GameInfo* gameInfo() const;
    // Null unless the forced outcomes exist and are active.
    GameForceSystem* gameForce() const;
    Team* attackTeam() const;
    Team* defenseTeam() const;
    Player* batter() const;
    Player* pitcher() const;
    Player* catcher() const;

    GameManager* gameMgr;
};

}  // namespace Match
