#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "match/sim/core/runDirection.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/HitResult.h"
#include "match/situation/InningType.h"
#include "net/LeagueMessages.h"
#include "tables/GameGlobal.h"

// The local match server's record of one match's game: the count, outs, runners, batting orders,
// pitch counts and runs by inning. It is fed with the outcome of each pitch as the deciding
// clients report it (their results, judgements and base reaches), decides what follows each
// pitch by the game's own end rules, and writes the events the server sends, among them the whole
// game state a rejoining client is restored from.
//
// The local server keeps no fatigue: every admission gives the players fresh stamina, which the
// client caps at each player's own maximum.
class MatchRecord {
  public:
    enum class Next { Pitch, Batter, ChangeInning, End };
    // One side's counts over the match, for the lobby's quests. The record tells no error or
    // fielder's choice from a hit, nor a wild pitch from a steal: a batted ball the batter is
    // not put out on is a hit, a runner who moves up on a pitch not put in play has stolen.
    struct Stats {
        int hits = 0, homeRuns = 0;
        int strikeOuts = 0;  // by the side's pitchers
        int steals = 0;
    };
    // Slots of the batting order; the order returns to the first after the last.
    static constexpr int kBattingSlots = 8;

    // A match of `innings` innings, the configuration's when 0.
    explicit MatchRecord(const Net::LeagueMessages::MatchData& data, int innings = 0);

    // A pitch was thrown by the fielding side.
    void OnPitch();
    // The pitch's result as last reported (swing, batted ball or pitch not hit).
    void OnResult(HitResult result);
    // A runner (0 the batter-runner, 1 to 3 the runner from that base) was judged out, `forced`
    // on a force play. The judgements come in the order they were made.
    void OnRunnerOut(int role, bool forced);
    // A runner reached a base; states other than standing on a base are ignored.
    void OnBaseReach(int role, Zelt::Mechanism::runDirection state);
    // Skills the clients fired (carried with their notices); those of the at-bat under way are
    // kept for a player who joins it, at most one each and Net::MatchMessages::kMaxFeatures in all.
    void OnFeatures(const std::vector<PlayerFeature>& fired);
    // The pitch is over: its outcome goes into the record and the next phase is decided; an
    // at-bat that ended takes its skills with it.
    Next EndPitch();
    // The next half inning, with nobody out and the bases empty.
    void ChangeInning();
    // The fielding side's pitcher goes out for the first relief pitcher of its lineup who has not
    // pitched yet: E_MATCH_PLAYER_CHANGE's body (the side, 0 away, 1 home; the player out and the
    // one in), or empty when no relief pitcher is left.
    std::vector<std::uint8_t> ChangePitcher();

    // Bodies of the server's events.
    std::vector<std::uint8_t> BatterAdmission() const;
    std::vector<std::uint8_t> Prepare2Throw() const;
    std::vector<std::uint8_t> BallCount() const;
    std::vector<std::uint8_t> RunnerInfo() const;
    std::vector<std::uint8_t> InningChange() const;
    std::vector<std::uint8_t> MatchInfo() const;

    int inning() const { return board.inning; }
    InningType half() const { return board.inningType; }
    int outs() const { return outs_; }
    int awayScore() const { return board.awayScore(); }
    int homeScore() const { return board.homeScore(); }
    const std::array<int, 3>& runners() const { return runners_; }
    // Side 0 away, 1 home: its cards as they stand now, pitching changes made.
    const std::vector<Net::LeagueMessages::MatchPlayer>& players(int side) const {
        return lineups[static_cast<std::size_t>(side)].players;
    }
    // Side 0 away, 1 home.
    const Stats& stats(int side) const { return lineups[static_cast<std::size_t>(side)].stats; }

  private:
    struct Lineup {
        std::array<int, kBattingSlots> batters{};
        std::vector<Net::LeagueMessages::MatchPlayer> players;
        int pitcher = 0, catcher = 0;
        int order = 0;
        int pitches = 0;
        int batterCount = 0;
        int changes = 0;
        std::vector<int> pitched;  // every pitcher who has taken the mound
        Stats stats;
    };
    Lineup& attack() { return lineups[board.inningType == InningType::Bottom ? 1 : 0]; }
    const Lineup& attack() const { return lineups[board.inningType == InningType::Bottom ? 1 : 0]; }
    Lineup& defense() { return lineups[board.inningType == InningType::Bottom ? 0 : 1]; }
    const Lineup& defense() const { return lineups[board.inningType == InningType::Bottom ? 0 : 1]; }
    int batter() const { return attack().batters[static_cast<std::size_t>(attack().order)]; }
    int fieldingSide() const { return board.inningType == InningType::Bottom ? 0 : 1; }
    int Walk();
    int PlayOut();
    bool ThirdOutForced(bool batterCaught) const;
    std::vector<std::uint8_t> WriteAdmission(bool withOrder) const;

    std::array<Lineup, 2> lineups;  // away, home
    GameScoreboard board;
    int outs_ = 0, strikes = 0, balls = 0;
    std::array<int, 3> runners_{};  // player ids on first, second, third; 0 none
    // The pitch in progress.
    HitResult result = HitResult::None;
    std::array<bool, 4> judgedOut{};
    std::array<bool, 4> forcedOuts{};  // by the order of the judgements: a force out
    int outsJudged = 0;
    std::array<int, 4> reached{};         // the base each role reached, 4 home; 0 none
    std::vector<PlayerFeature> features;  // fired in the at-bat under way
};
