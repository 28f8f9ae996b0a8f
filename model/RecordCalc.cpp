/*
 * Computes batting and pitching figures from plain counters, keeping no state. The long batting
 * overloads derive at-bats and hits with AB and HIT first, the short ones take them ready-made.
 * Batting quotients go through Ratio and so need no zero checks of their own, while the pitching
 * functions test for zero counters before dividing.
 */
#include "model/RecordCalc.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// A quotient with a zero denominator reads 0 rather than NaN or infinity.
float Ratio(float numerator, float denominator) {
    float value = numerator / denominator;
    return std::isfinite(value) ? value : 0.0f;
}

// The pitching rates cap a blown-up figure at 99.99; an undefined one is 0 before any game.
float PitchingRate(float value, int games) {
    if (std::isinf(value)) return 99.99f;
    if (std::isnan(value)) return games < 1 ? 0.0f : 99.99f;
    return value;
}

}  // namespace

int RecordCalc::AB(int bat, int sacrificeHit, int balls, int ballD) {
    // 5 appearances with 1 sacrifice and 1 walk give 3 at-bats; the floor covers counters that
    // don't add up.
    return std::max(0, bat - sacrificeHit - balls - ballD);
}

int RecordCalc::HIT(int hit1, int hit2, int hit3, int hr) { return hit1 + hit2 + hit3 + hr; }

float RecordCalc::AVG(int hit, int ab) { return Ratio(static_cast<float>(hit), static_cast<float>(ab)); }

float RecordCalc::AVG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    return AVG(HIT(hit1, hit2, hit3, hr), AB(bat, sacrificeHit, balls, ballD));
}

float RecordCalc::OBP(int hit, int ab, int balls, int ballD, int sacrificeHit) {
    // 2 hits, 3 at-bats, 1 walk and 1 sacrifice give 3 / 5 = 0.6.
    return Ratio(static_cast<float>(hit + balls + ballD),
                 static_cast<float>(ab + balls + ballD + sacrificeHit));
}

float RecordCalc::OBP(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    int ab = AB(bat, sacrificeHit, balls, ballD);
    return Ratio(static_cast<float>(balls + ballD + HIT(hit1, hit2, hit3, hr)),
                 static_cast<float>(ab + balls + ballD + sacrificeHit));
}

float RecordCalc::SLG(int hit, int ab, int hit2, int hit3, int hr) {
    // hit already holds one base per hit, so extra-base hits add only the rest: one hit of each
    // kind gives 4 + 1 + 2 + 3 = 10 bases.
    return Ratio(static_cast<float>(hit + hit2 + 2 * hit3 + 3 * hr), static_cast<float>(ab));
}

float RecordCalc::SLG(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    // hit1 counts singles alone here, so the weights are the full 1 to 4 and the total matches the
    // short overload.
    return Ratio(static_cast<float>(hit1 + 2 * hit2 + 3 * hit3 + 4 * hr),
                 static_cast<float>(AB(bat, sacrificeHit, balls, ballD)));
}

float RecordCalc::OPS(float _OBP, float _SLG) { return _OBP + _SLG; }

float RecordCalc::OPS(int bat, int sacrificeHit, int balls, int ballD, int hit1, int hit2, int hit3, int hr) {
    return OBP(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr) +
           SLG(bat, sacrificeHit, balls, ballD, hit1, hit2, hit3, hr);
}

std::string RecordCalc::InningString(int outs) {
    int whole = outs / 3;
    int rest = outs % 3;
    // Zero outs leave no remainder either and read "0"; below three outs the whole part is
    // dropped.
    if (rest == 0) return std::to_string(whole);
    if (outs < 3) return fmt::format("{0}/3", rest);
    return fmt::format("{0} {1}/3", whole, rest);
}

// A true fraction, not scoreboard notation: 20 outs give about 6.67. WHIP divides by innings in
// this unit.
float RecordCalc::Inning(int outs) { return static_cast<float>(outs) / 3.0f; }

// The sum is cut to 16 bits, so 65536 would wrap to 0.
std::uint16_t RecordCalc::BSD(int balls, int ballD) { return static_cast<std::uint16_t>(balls + ballD); }

float RecordCalc::ERA(int games, int pruns, int outs) {
    if (outs == 0) return 0.0f;
    // Nine innings are 27 outs: 3 runs in 18 outs give 3 * 27 / 18 = 4.5.
    return PitchingRate(static_cast<float>(pruns) * 27.0f / static_cast<float>(outs), games);
}

float RecordCalc::OBA(int phit, int opponentBat) {
    if (opponentBat == 0) return 0.0f;
    return Ratio(static_cast<float>(phit), static_cast<float>(opponentBat));
}

float RecordCalc::WHIP(int games, int balls, int phit, float inning) {
    if (inning == 0.0f) return 0.0f;
    return PitchingRate(static_cast<float>(balls + phit) / inning, games);
}

float RecordCalc::WinRate(int win, int lose) {
    if (win == 0) return 0.0f;
    // Only wins and losses count, so 6 and 4 give 0.6 however many games were drawn.
    return Ratio(static_cast<float>(win), static_cast<float>(win + lose));
}

float RecordCalc::Kp9(int so, int outs) {
    if (so == 0 || outs == 0) return 0.0f;
    // Strikeouts per out, times 3 outs, times 9 innings: 9 in 18 outs give 13.5.
    return static_cast<float>(so) / static_cast<float>(outs) * 3.0f * 9.0f;
}

float RecordCalc::BBp9(int bb, int outs) {
    if (bb == 0 || outs == 0) return 0.0f;
    return static_cast<float>(bb) / static_cast<float>(outs) * 3.0f * 9.0f;
}

float RecordCalc::BBpK(int bb, int so) {
    // Without strikeouts the result is 0 even when there are walks.
    if (bb == 0 || so == 0) return 0.0f;
    return static_cast<float>(bb) / static_cast<float>(so);
}
