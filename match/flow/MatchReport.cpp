/*
 * Turns a played match into plain box score values and writes them as a text table or a JSON
 * object. Gather takes innings, runs and hits from the scoreboard, PlayerLines builds the batting
 * and pitching lines from the players' recorders, and CountPlays then adds what the play-by-play
 * tells. CountPlays raises counters inside lines that must already exist, so it runs last of the
 * three. LOB, BF, strikes, ballsInPlay and the like keep their defaults here and must be set
 * before Text or ToJson to show. LaunchedBall and PlayingFairBall instead look at a play as it
 * runs.
 */
#include "match/flow/MatchReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "foundation/EnumName.h"
#include "match/ball/BallBounceItem.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerRecorder.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameRecorder.h"
#include "match/flow/GameSituation.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"
#include "match/skill/SkillManager.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "tables/PlayerTypes.h"

namespace Match {

namespace {

constexpr float kMphPerMetrePerSecond = 2.23694f;

// Widens to double before scaling, so the JSON carries a short decimal and not a float's long
// tail: 98.76 becomes 987.6, rounds to 988 and is written as 98.8. Halves round away from zero, so
// negative angles mirror positive ones.
double Tenths(float value) { return std::round(static_cast<double>(value) * 10.0) / 10.0; }

// The scoreboard numbers innings from 1 while the vector starts at 0, so the first inning's runs
// land in runs[0]. A count of 0 gives an empty vector.
std::vector<int> InningRuns(const ScoreInfo& scores, int innings) {
    std::vector<int> runs;
    for (int inning = 1; inning <= innings; ++inning) runs.push_back(scores.GetInningScore(inning));
    return runs;
}

// The label is passed apart from the line so that the totals row can share the players' format.
// Its width of 22 is a minimum: fmt pads a shorter label but does not cut a longer one, which
// pushes that row's numbers to the right.
std::string BattingLine(const std::string& label, const MatchReport::Batter& b) {
    return fmt::format(
        "  {:<22}{:>2} {:>2} {:>2} {:>2} {:>2} {:>2} {:>3} {:>2} {:>2} {:>3} {:>2} {:>3} {:>2} {:>2}\n",
        label, b.AB, b.R, b.H, b.H2, b.H3, b.HR, b.RBI, b.BB, b.SO, b.HBP, b.SF, b.GDP, b.SB, b.CS);
}

void BattingLines(std::string& out, const MatchReport::Side& side) {
    out += fmt::format("{:<24} AB  R  H 2B 3B HR RBI BB SO HBP SF GDP SB CS\n", side.club + " batting");
    // Summing into a Batter lets BattingLine print the totals like a player. PA is not summed
    // because no column shows it; a new column needs its sum here as well as its place in the
    // header and the format string.
    MatchReport::Batter total;
    for (const MatchReport::Batter& b : side.batters) {
        out += BattingLine(b.name + " " + b.position, b);
        total.AB += b.AB, total.R += b.R, total.H += b.H, total.H2 += b.H2, total.H3 += b.H3;
        total.HR += b.HR, total.RBI += b.RBI, total.BB += b.BB, total.SO += b.SO;
        total.HBP += b.HBP, total.SF += b.SF, total.GDP += b.GDP, total.SB += b.SB, total.CS += b.CS;
    }
    out += BattingLine("Totals", total);
    out += fmt::format("  Left on base: {}\n", side.LOB);
}

void PitchingLines(std::string& out, const MatchReport::Side& side) {
    out += fmt::format("{:<24}  IP BF  H  R ER BB SO HR   P   S\n", side.club + " pitching");
    for (const MatchReport::Pitcher& p : side.pitchers)
        out += fmt::format("  {:<22}{:>4} {:>2} {:>2} {:>2} {:>2} {:>2} {:>2} {:>2} {:>3} {:>3}\n", p.name,
                           MatchReport::InningsPitched(p.outs), p.BF, p.H, p.R, p.ER, p.BB, p.SO, p.HR,
                           p.pitches, p.strikes);
}

nlohmann::json SideJson(const MatchReport::Side& side) {
    // Made an array explicitly so that a side without batters gives [] and not null; the same goes
    // for the pitchers and balls below.
    nlohmann::json batters = nlohmann::json::array();
    for (const MatchReport::Batter& b : side.batters)
        batters.push_back({{"name", b.name},
                           {"position", b.position},
                           {"AB", b.AB},
                           {"R", b.R},
                           {"H", b.H},
                           {"2B", b.H2},
                           {"3B", b.H3},
                           {"HR", b.HR},
                           {"RBI", b.RBI},
                           {"BB", b.BB},
                           {"SO", b.SO},
                           {"PA", b.PA},
                           {"HBP", b.HBP},
                           {"SF", b.SF},
                           {"GDP", b.GDP},
                           {"SB", b.SB},
                           {"CS", b.CS}});
    nlohmann::json pitchers = nlohmann::json::array();
    // IP is text in which the digit after the point counts thirds, so it cannot be added up; outs
    // goes out beside it for arithmetic.
    for (const MatchReport::Pitcher& p : side.pitchers)
        pitchers.push_back({{"name", p.name},
                            {"IP", MatchReport::InningsPitched(p.outs)},
                            {"outs", p.outs},
                            {"H", p.H},
                            {"R", p.R},
                            {"ER", p.ER},
                            {"BB", p.BB},
                            {"SO", p.SO},
                            {"HR", p.HR},
                            {"pitches", p.pitches},
                            {"BF", p.BF},
                            {"strikes", p.strikes}});
    nlohmann::json balls = nlohmann::json::array();
    for (const MatchReport::BallInPlay& ball : side.ballsInPlay)
        balls.push_back({{"exitSpeed", Tenths(ball.exitSpeed)},
                         {"launchAngle", Tenths(ball.launchAngle)},
                         {"spray", Tenths(ball.spray)},
                         {"fielder", ball.fielder},
                         {"result", ball.result}});
    return {{"club", side.club},
            {"innings", side.innings},
            {"R", side.R},
            {"H", side.H},
            {"LOB", side.LOB},
            {"batting", batters},
            {"pitching", pitchers},
            {"plays", side.plays},
            {"ballsInPlay", balls},
            {"pitchResults", side.pitchResults},
            {"longestPA", side.longestPA},
            {"measures", side.measures},
            {"skills", side.skills}};
}

// Drops the enum's prefix for print, so ePP_SubB becomes SubB; a name without the prefix is kept
// whole.
std::string PositionName(PlayerPosition position) {
    std::string_view name = EnumToName(position);
    return std::string(name.starts_with("ePP_") ? name.substr(4) : name);
}

// The lines of every player of the side who took part, batters by slot, then pitchers by slot.
void PlayerLines(const Team& team, MatchReport::Side& side) {
    using B = BatterRecord::Type;
    using PR = PitcherRecord::Type;
    for (const Player* player : team.batters) {
        const PlayerRecorder* rec = player ? player->recorder : nullptr;
        // A player who has no batting record or never entered the match gets no line, which also
        // keeps him out of CountPlays' per-batter counters.
        if (!rec || !rec->batterRecord || !rec->batterRecord->isGamePlay()) continue;
        // The bench's substitute batter counts as entered but only bats when he comes in.
        if (player->batterPos() == PlayerPosition::ePP_SubB && rec->GetRecord(B::Bat) == 0) continue;
        MatchReport::Batter line;
        line.playerTID = player->playerTID();
        line.name = player->name();
        line.position = PositionName(player->batterPos());
        line.BB = rec->GetRecord(B::Balls);
        // Bat counts plate appearances, so walks and sacrifices come off: 5 with 1 walk and 1
        // sacrifice leaves 3 at-bats. BB still includes hit batsmen at this point, which takes
        // them off too; CountPlays lowers BB only afterwards and AB stays right.
        line.AB = rec->GetRecord(B::Bat) - line.BB - rec->GetRecord(B::SacrificeHit);
        line.H2 = rec->GetRecord(B::Hit2);
        line.H3 = rec->GetRecord(B::Hit3);
        line.HR = rec->GetRecord(B::Homerun);
        // The recorder keeps hits by kind, with Hit1 for singles only: 1 single, 1 double and 1
        // homer make H 3.
        line.H = rec->GetRecord(B::Hit1) + line.H2 + line.H3 + line.HR;
        line.R = rec->GetRecord(B::Runs);
        line.RBI = rec->GetRecord(B::RBI);
        line.SO = rec->GetRecord(B::StrikeOut);
        line.PA = rec->GetRecord(B::Bat);
        side.batters.push_back(std::move(line));
    }
    for (const Player* player : team.pitchers) {
        const PlayerRecorder* rec = player ? player->recorder : nullptr;
        if (!rec || !rec->pitcherRecord || !rec->pitcherRecord->isGamePlay()) continue;
        MatchReport::Pitcher line;
        line.playerTID = player->playerTID();
        line.name = player->name();
        line.outs = rec->GetRecord(PR::Outs);
        line.H = rec->GetRecord(PR::PHit);
        line.R = rec->GetRecord(PR::PRuns);
        // The match keeps no unearned runs apart.
        line.ER = line.R;
        line.BB = rec->GetRecord(PR::Balls);
        line.SO = rec->GetRecord(PR::PStrikeOut);
        line.HR = rec->GetRecord(PR::PHomerun);
        line.pitches = rec->GetRecord(PR::PitchCount);
        side.pitchers.push_back(std::move(line));
    }
}

// The batter's counter an entry of the play-by-play raises, or null.
int* BatterCount(MatchReport::Batter& b, GameSituationType situation) {
    // The pointer leads into b itself, so the caller's increment changes the report's line
    // directly. It must be used before the side's batters vector is changed.
    switch (situation) {
        case GameSituationType::HBP:
            return &b.HBP;
        case GameSituationType::SF:
            return &b.SF;
        case GameSituationType::GDP:
            return &b.GDP;
        case GameSituationType::SB:
            return &b.SB;
        case GameSituationType::CS:
            return &b.CS;
        default:
            return nullptr;
    }
}

// Each side's entries of the play-by-play by kind, and each batter's share; substitutions are no
// plays.
void CountPlays(const GameSituation& log, MatchReport& report) {
    for (const GameSituationInfo& info : log.lstInfo) {
        if (info.situation == GameSituationType::CHANGE_IN ||
            info.situation == GameSituationType::CHANGE_OUT || info.situation == GameSituationType::Max)
            continue;
        // The away side bats in the top half, so the half alone decides whose play it was.
        MatchReport::Side& side = info.inningType == InningType::Top ? report.away : report.home;
        // A kind's entry starts at 0 on first use, so kinds that did not occur are absent from the
        // map. The play counts for the side even when its player has no batting line.
        ++side.plays[std::string(EnumToName(info.situation))];
        for (MatchReport::Batter& b : side.batters)
            if (int* count = b.playerTID == info.playerTID ? BatterCount(b, info.situation) : nullptr)
                ++*count;
    }
    // The recorder counts a hit batsman among the walks.
    for (MatchReport::Side* side : {&report.away, &report.home})
        for (MatchReport::Batter& b : side->batters) b.BB -= b.HBP;
}

// The name of the pitcher a decided record belongs to; empty for none.
std::string PitcherName(const GameManager& gm, const PlayerRecorder* rec) {
    // The recorder is matched to a player by playerTID, away pitchers first, since it does not say
    // which team it belongs to here.
    if (!rec) return {};
    for (const Team* team : {gm.awayTeam.get(), gm.homeTeam.get()})
        if (const Player* player = team->FindPitcher(rec->playerTID)) return player->name();
    return {};
}

}  // namespace

// Whole innings, then leftover outs: 19 outs give 19 / 3 = 6 and 19 % 3 = 1, written 6.1.
std::string MatchReport::InningsPitched(int outs) { return fmt::format("{}.{}", outs / 3, outs % 3); }

// Needs the game info, its scoreboard and both teams with their team info, all read without a
// check. The play-by-play, skill manager and game recorder may be null, and their fields then keep
// their defaults.
MatchReport MatchReport::Gather(const GameManager& gm, uint32_t seed) {
    MatchReport report;
    report.seed = seed;
    const GameScoreboard& board = *gm.gameInfo->gameScore;
    // The last half played decides how many innings each side batted.
    const int innings = board.inning;
    const bool homeBattedLast = board.inningType == InningType::Bottom;
    report.away.innings = InningRuns(board.awayInningScore, innings);
    // If play stopped after the top of the 9th, the away side gets 9 innings and the home side 8,
    // so Text can tell an inning not batted from a scoreless one.
    report.home.innings = InningRuns(board.homeInningScore, homeBattedLast ? innings : innings - 1);
    report.away.R = board.awayScore();
    report.home.R = board.homeScore();
    report.away.H = board.awayRecord.hits;
    report.home.H = board.homeRecord.hits;
    report.away.club = gm.awayTeam->teamInfo->teamName;
    report.home.club = gm.homeTeam->teamInfo->teamName;
    PlayerLines(*gm.awayTeam, report.away);
    PlayerLines(*gm.homeTeam, report.home);
    // Without a play-by-play, hit batsmen stay among the walks and HBP stays 0.
    if (gm.gameSituation) CountPlays(*gm.gameSituation, report);
    if (const SkillManager* skills = gm.skillMgr.get()) {
        report.away.skills = skills->firedCount(false);
        report.home.skills = skills->firedCount(true);
    }
    if (const GameRecorder* recorder = gm.gameRecorder.get()) {
        report.win = PitcherName(gm, recorder->winPitcher);
        report.lose = PitcherName(gm, recorder->losePitcher);
        report.save = PitcherName(gm, recorder->savePitcher);
    }
    return report;
}

bool MatchReport::PlayingFairBall(const GameManager& gm) {
    return gm.GetGameState() == GameStateType::Control && gm.gameInfo->isHit() && !gm.gameInfo->isFoul();
}

// Does not test for a foul itself: the caller has to know the ball is fair, as PlayingFairBall
// tells. The fielder and result are left empty for the caller to fill in.
std::optional<MatchReport::BallInPlay> MatchReport::LaunchedBall(const GameManager& gm) {
    if (!gm.ballMgr || gm.ballMgr->ballType() != BallType::HitBall) return std::nullopt;
    const BallPhysics* physics = gm.ballMgr->ballPhysics();
    const BallBounceItem* flight = physics ? physics->GetBallBounceItem(0) : nullptr;
    if (!flight || !flight->GetUsedItem()) return std::nullopt;
    BallInPlay ball;
    // A velocity of 45 gives 45 * 2.23694, about 100.7 mph.
    ball.exitSpeed = flight->m_fVelocity * kMphPerMetrePerSecond;
    ball.launchAngle = flight->GetLHDegree();
    ball.spray = flight->GetLRDegree();
    return ball;
}

std::string MatchReport::Text() const {
    std::string out = matchUID ? fmt::format("match {}", *matchUID) : fmt::format("seed {}", seed);
    out += fmt::format(": {} {}, {} {}\n\n", away.club, away.R, home.club, home.R);
    const int innings = static_cast<int>(std::max(away.innings.size(), home.innings.size()));
    // Two more than the longer club name, used for the heading's blank cell and both club cells,
    // so the inning columns line up.
    const int nameWidth = static_cast<int>(std::max(away.club.size(), home.club.size())) + 2;
    out += fmt::format("{:<{}}", "", nameWidth);
    for (int i = 1; i <= innings; ++i) out += fmt::format("{:>3}", i);
    out += "    R   H\n";
    for (const Side* side : {&away, &home}) {
        out += fmt::format("{:<{}}", side->club, nameWidth);
        // The shorter side is filled up with x under innings it did not bat, which also keeps R
        // and H in their columns.
        for (int i = 0; i < innings; ++i)
            out +=
                i < static_cast<int>(side->innings.size()) ? fmt::format("{:>3}", side->innings[i]) : "  x";
        out += fmt::format("  {:>3} {:>3}\n", side->R, side->H);
    }
    for (const Side* side : {&away, &home}) {
        out += "\n";
        BattingLines(out, *side);
        PitchingLines(out, *side);
    }
    out += fmt::format("\nW: {}  L: {}  S: {}\n", win.empty() ? "-" : win, lose.empty() ? "-" : lose,
                       save.empty() ? "-" : save);
    return out;
}

// Replaces whatever out held, so a caller's own keys must be added afterwards. Pitchers not
// decided are empty strings here, where Text prints a dash.
void MatchReport::ToJson(nlohmann::json& out) const {
    out = {{"away", SideJson(away)}, {"home", SideJson(home)}, {"win", win}, {"lose", lose}, {"save", save}};
    // Just one of the two keys is written, so a reader can tell a net match by the presence of
    // "match".
    if (matchUID)
        out["match"] = *matchUID;
    else
        out["seed"] = seed;
}

}  // namespace Match
