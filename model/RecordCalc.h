#pragma once
#include <cstdint>
#include <string>

// The baseball figures shown on result and statistics screens, computed from record counters.
// Divisions are in single precision; a quotient that is not a number or infinite (a zero
// denominator) reads 0 unless a function says otherwise. Rates are returned unrounded.
class RecordCalc {
  public:
    // Plate appearances less sacrifices, walks and hit batters; never below 0.
    static int AB(int bat, int sacrificeHit, int balls, int ballD);
    static int HIT(int hit1, int hit2, int hit3, int hr);

    static float AVG(int hit, int ab);
    static float AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
    static float OBP(int hit, int ab, int balls, int ballD, int sacrificeHit);
    static float OBP(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
    // Total bases over at-bats; `hit` already counts every hit once.
    static float SLG(int hit, int ab, int hit2, int hit3, int hr);
    static float SLG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);
    static float OPS(float _OBP, float _SLG);
    static float OPS(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr);

    // Innings pitched as text: "7", "2/3", "6 2/3".
    static std::string InningString(int outs);
    static float Inning(int outs);
    static std::uint16_t BSD(int balls, int ballD);

    // Runs per nine innings; 0 without outs.
    static float ERA(int games, int pruns, int outs);
    static float OBA(int phit, int opponentBat);
    // Walks and hits per inning; 0 without innings.
    static float WHIP(int games, int balls, int phit, float inning);
    static float WinRate(int win, int lose);
    static float Kp9(int so, int outs);
    static float BBp9(int bb, int outs);
    static float BBpK(int bb, int so);
};
