#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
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
    };
    struct Pitcher {
        std::string name;
        int outs = 0, H = 0, R = 0, ER = 0, BB = 0, SO = 0, HR = 0, pitches = 0;
    };
    struct Side {
        std::string club;
        std::vector<int> innings;  // runs per inning played
        int R = 0, H = 0;
        std::vector<Batter> batters;
        std::vector<Pitcher> pitchers;
    };

    // The scoreboard and both sides' lines of the match gm has played.
    static MatchReport Gather(const GameManager& gm, uint32_t seed);

    // Innings pitched as the box score writes them: 6.2 for six and two thirds.
    static std::string InningsPitched(int outs);
    // The line score, then each side's batting and pitching lines and the decided pitchers.
    std::string Text() const;
    void ToJson(nlohmann::json& out) const;

    uint32_t seed = 0;
    Side away;
    Side home;
    std::string win, lose, save;  // names; empty when none was decided
};

}  // namespace Match
