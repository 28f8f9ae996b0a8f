#pragma once
#include <map>
#include <memory>

#include "match/characters/CurrentGameManager.h"
#include "match/characters/FieldType.h"
#include "match/flow/GameSituationType.h"
#include "match/situation/BattingTypes.h"
#include "match/situation/PitchRelease.h"
#include "model/PitcherRecord.h"

class GameManager;
enum class CarelessPitchType;

namespace Match {

class Player;
class PlayerRecorder;
class Team;
class TeamRecorder;

// The match's statistics: a team recorder per side and, through them, a player recorder per
// match player; the pitching since the last pitching change; the play-by-play entries; and the
// win, loss and save pitchers. The shared entry points below record into the thread's current
// match's recorder; they ignore a null player and a player without recorder, except for
// the inning pitcher record, which counts in any case.
class GameRecorder {
  public:
    // Records the match of gm.
    explicit GameRecorder(GameManager* gm);
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // The away side's recorders, then the home side's; no decided pitchers. True.
    bool Initialize();
    // No decided pitchers, no inning record; both sides' players enter the match.
    void GameStart();
    // Decides the win, loss and save pitchers unless they were given (ApplyPitchers), then each
    // side's end of match (away first).
    void GameEnd();
    // Both sides' recorders dropped.
    void Destroy();

    // The side ahead takes the win and the save among its pitchers with those ids, the other side
    // the loss (each null for id 0 or an id not found); on a tie the three stay as they were. Both
    // hold conditions are stored in any case.
    void ApplyPitchers(int winPID, int losePID, int savePID, int homeHC, int awayHC);
    // The recorder of the side's pitcher with that card id; null for TID <= 0 or when not found.
    PlayerRecorder* GetPitcherRecorder(int TID, const Team* team) const;
    int awayTeamScore() const;
    int homeTeamScore() const;
    // Called at every turn end: follows the lead, so that the pitchers on the mound when a side
    // last took the lead become the win and loss candidates.
    void ChangeScore();

    // The shared entry points.
    static void OnGameStart();
    static void OnGameEnd();
    static void OnEnterAtBat(Player* batter, Player* pitcher);
    // A batter enters in lineup slot with order; a pitcher starts with order.
    static void OnStartPlayer(Player* player, int lineup, int order, bool isBatter);
    // Called with the substitution; a pitching change also empties the inning record.
    static void OnChangePlayer(Player* inPlayer, Player* outPlayer, bool isBatter);
    static void OnSingleHit(Player* batter);
    static void OnDoubleHit(Player* batter);
    static void OnTripleHit(Player* batter);
    static void OnHomeRun(Player* batter);
    static void OnBaseOnBalls(Player* batter);
    static void OnRunsSocred(Player* runner);
    static void OnSacrificeHit(Player* batter);
    static void OnBaseByError(Player* batter);
    static void OnStrikeOut(Player* batter);
    static void OnHitOut(Player* batter);
    static void OnAtBat(Player* batter);
    static void OnRunsBattedIn(Player* batter, int point);
    static void OnStolenBase(Player* runner, bool isSucceeded);
    static void OnRunnerOut(Player* pitcher);
    static void OnPitching(Player* pitcher, PitchRelease release, CarelessPitchType careless, bool lureBall);
    static void OnBattingTiming(Player* batter, BattingRelease release);
    // Only with a pitcher's recorder: a good guess counts for the batter, else for the pitcher.
    static void OnPredict(Player* pitcher, Player* batter, bool success);
    // A play-by-play entry for the player at the current inning: into the manager's send log in
    // net play, its situation log otherwise.
    static void OnSituation(GameSituationType type, Player* player, int extraValue);
    // Hits, home runs, walks and runs since the last pitching change; made empty when absent.
    static PitcherRecord& InningPitcherRecord();

    // The manager of the thread's current match.
    static constexpr CurrentGameManager gameMgr{};

    std::unique_ptr<TeamRecorder> awayTeam;
    std::unique_ptr<TeamRecorder> homeTeam;
    FieldType leadTeam = FieldType::Max;  // the side ahead when the pitchers were applied
    PlayerRecorder* winPitcher = nullptr;
    PlayerRecorder* losePitcher = nullptr;
    PlayerRecorder* savePitcher = nullptr;

  private:
    // The running match's recorder, or null.
    static GameRecorder* Current();
    // The side ahead on the scoreboard; Max when level.
    FieldType LeadingSide() const;
    Team* TeamOf(FieldType side) const;
    void DecidePitchers();

    GameManager* owner;
    std::unique_ptr<PitcherRecord> curInningPitcher;
    // The lead as last seen by ChangeScore and the pitchers on the mound when it was taken.
    FieldType followedLead = FieldType::Max;
    int leadWinPID = 0;
    int leadLosePID = 0;
    // How far his side was ahead when each relief pitcher came in.
    std::map<const PlayerRecorder*, int> entryLead;
};

}  // namespace Match
