#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class GameManager;

namespace Match {

// What a finished match prints: the line score, each side's batting and pitching lines and the
// decided pitchers, as text for people and as JSON for programs. Gathered from the match's
// scoreboard and recorders once it is over; plain values afterwards.
struct MatchReport {
    struct Batter {
        std::string name;
        std::string position;
        int AB = 0, R = 0, H = 0, H2 = 0, H3 = 0, HR = 0, RBI = 0, BB = 0, SO = 0;
        int PA = 0;  // plate appearances
        // From the play-by-play: hit by pitch (not among BB), sacrifice flies, double plays
        // grounded into, stolen bases and times caught stealing.
        int HBP = 0, SF = 0, GDP = 0, SB = 0, CS = 0;
        int playerTID = 0;
    };
    struct Pitcher {
        std::string name;
        int outs = 0, H = 0, R = 0, ER = 0, BB = 0, SO = 0, HR = 0, pitches = 0;
        // Filled by a BoxScoreTally that followed the match.
        int BF = 0, strikes = 0;  // batters faced; pitches called, swung at or put in play
        int playerTID = 0;
    };
    // A fair ball as it left the bat, who fielded it and how its play ended.
    struct BallInPlay {
        float exitSpeed = 0.0f;    // mph
        float launchAngle = 0.0f;  // degrees above the ground
        float spray = 0.0f;        // degrees off the line to centre field, negative toward left field
        std::string fielder;       // the fielder chosen to play it ("P" .. "RF"); empty for none
        std::string result;        // the batter's entry of the play-by-play (HIT, GO, AO, ...)
    };
    struct Side {
        std::string club;
        std::vector<int> innings;  // runs per inning played
        int R = 0, H = 0;
        std::vector<Batter> batters;
        std::vector<Pitcher> pitchers;
        int LOB = 0;  // runners left on base at the third outs; filled by a BoxScoreTally
        // The side's plate appearances and running plays by kind, from the play-by-play: HIT,
        // HIT_2B, HIT_3B, HR, BB, HBP, SF, SAC, E, SO, GO, AO, GDP, TP, OOB, SB, CS.
        std::map<std::string, int> plays;
        // Filled by whoever follows the match frame by frame (see LaunchedBall).
        std::vector<BallInPlay> ballsInPlay;
        // The side's pitches seen by result: ball, strike (called or swung at), foul, inPlay,
        // hitByPitch; and the most pitches of one of its plate appearances.
        std::map<std::string, int> pitchResults;
        int longestPA = 0;
        // What a scorer counts beyond the box, by kind, for the league's measures: the side's
        // swinging strikes and strikeouts looking; the wild pitches and passed balls thrown to it;
        // and its runners' chances and what came of them (see BallByBall).
        std::map<std::string, int> measures;
        int skills = 0;  // skills fired for the side's players
    };

    // The scoreboard and both sides' lines of the match gm has played.
    static MatchReport Gather(const GameManager& gm, uint32_t seed);
    // The batted ball gm's ball has just been launched on, once it is known to be fair; none
    // when the ball is on no batted path.
    static std::optional<BallInPlay> LaunchedBall(const GameManager& gm);
    // Whether gm is playing a fair batted ball: it passes Hit and enters Control in one frame, and
    // the play runs in Control.
    static bool PlayingFairBall(const GameManager& gm);

    // Innings pitched as the box score writes them: 6.2 for six and two thirds.
    static std::string InningsPitched(int outs);
    // The match's name (its seed, or a net match's id) with the score, the line score, then each
    // side's batting and pitching lines and the decided pitchers.
    std::string Text() const;
    void ToJson(nlohmann::json& out) const;

    uint32_t seed = 0;
    // The match server's id of a net match: the server made its plays, so it names the match
    // where a local one is named by its seed.
    std::optional<int> matchUID;
    Side away;
    Side home;
    std::string win, lose, save;  // names; empty when none was decided
};

}  // namespace Match
