#pragma once
#include <memory>
#include <vector>

#include "match/characters/FieldType.h"
#include "match/characters/PlayerRecorder.h"

struct BaseRecord;
class IGameManager;
class TeamRecord;

namespace Match {

class Player;
class Team;

// One side's recorders: a player recorder per match player (batters by slot, then pitchers) and
// the side's line on the scoreboard, looked up afresh on the side's match.
class TeamRecorder final : public ITeamRecorder {
  public:
    TeamRecorder();
    ~TeamRecorder();
    TeamRecorder(const TeamRecorder&) = delete;
    TeamRecorder& operator=(const TeamRecorder&) = delete;

    // Takes the side's match, user and field, then gives every batter and pitcher of the side that has
    // none yet a recorder (Player::recorder). True.
    bool Initialize(Team* team);
    // A new recorder for the player, appended; null, with an error line, when it cannot be made.
    PlayerRecorder* NewPlayerRecorder(Player* player, bool isUser);
    // The side's batters in slots 0 to 8 enter with order 1, then the pitcher on the mound starts.
    void GameStart(Team* team);
    // The starter's complete game, then every recorder's game streaks.
    void GameEnd();
    void SetHoldCondition(int condition) { holdCondition = condition; }
    void Destroy();

    // The first recorder whose pitching line is in play with that order, or null.
    PlayerRecorder* GetPitcherByOrder(int order) const;
    // The largest pitching order of all recorders; 0 without any.
    int MaxPitcherOrder() const override;
    // Added to the side's hits and walks on the scoreboard, when it has a line.
    void AddHits(int value) override;
    void AddBaseOnBalls(int value) override;
    // The line's hits and walks rebuilt from the batting lines in play (its runs stay).
    void RefreshRecords();
    // Copies of every batting and pitching line in play and of the streaks of those players.
    std::unique_ptr<TeamRecord> GetTeamRecord() const;
    // The side's scoreboard line on its match, or null.
    BaseRecord* record() const;

    int UserID() const override { return userID; }

    IGameManager* gameMgr = nullptr;  // the side's match
    bool isUser = false;
    int userID = 0;
    int holdCondition = 0;
    FieldType fieldType = FieldType::Max;
    std::vector<std::unique_ptr<PlayerRecorder>> playerRecorders;
};

}  // namespace Match
