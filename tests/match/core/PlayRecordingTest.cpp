/*
 * Checks how a finished play is turned into batting and pitching records and play-by-play entries.
 * A table of plays gives the facts of the batter and runners, and one parameterized test sets them
 * on the simulation, runs PlayRecording::OnRecording and compares the batter's counters and the
 * log with the row. The separate tests below cover the pitcher's outs on a double play and stolen
 * bases, which need their own setup. The facts must be in place before OnRecording, and records
 * and log are read after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayFixture.h"
#include "match/characters/PlayerRecorder.h"
#include "match/flow/GameSituation.h"
#include "match/flow/PlayRecording.h"
#include "match/sim/offence/AIFunc.h"
#include "match/situation/BaseType.h"

namespace {

using B = Zelt::Mechanism::MBaseType;
using BType = BatterRecord::Type;
using P = E_PLAYER_POSITION;
using ST = Match::GameSituationType;

// A row names just the counters it expects to move. The rest stay 0 and are compared too, so a
// walk that also counted an at-bat would fail. Designated initializers must follow the order
// declared here, which is why .RBI comes before .BB in the rows.
struct Counters {
    int AB = 0, H = 0, D = 0, T = 0, HR = 0, RBI = 0, BB = 0, HBP = 0, SO = 0, SF = 0, SH = 0;
    bool operator==(const Counters&) const = default;
};

// GoogleTest finds this by its name and argument type, and prints readable counters instead of raw
// bytes when a comparison fails.
void PrintTo(const Counters& c, std::ostream* os) {
    *os << "AB " << c.AB << " H " << c.H << " 2B " << c.D << " 3B " << c.T << " HR " << c.HR << " RBI "
        << c.RBI << " BB " << c.BB << " HBP " << c.HBP << " SO " << c.SO << " SF " << c.SF << " SH " << c.SH;
}

struct Base {
    P role;
    RunnerState state;
};

struct Play {
    const char* name;
    HitResult result;
    bool hit;  // the ball was put in play
    std::vector<Base> runners;
    RunnerState batter;
    Counters counters;
    std::vector<ST> log;  // every entry of the play, runners first
};

// The values are, in order, currentBase, isOut, isScore and isForce: here a runner put out on a
// force with Base1 as his current base.
const RunnerState kOut{B::Base1, true, false, true};
const RunnerState kScored{B::BaseH, false, true, false};

// The names become test names, so they must be unique and hold no spaces. In the home run with two
// on, two runners and the batter score, which makes the 3 runs batted in, yet the log holds a
// single HR entry.
const Play kPlays[] = {
    {"Single", HitResult::GroundBall, true, {}, {B::Base1}, {.AB = 1, .H = 1}, {ST::HIT}},
    {"DoubleScoresTheRunnerFromFirst",
     HitResult::GroundBall,
     true,
     {{P::ePP_RUNNER_1B, kScored}},
     {B::Base2},
     {.AB = 1, .H = 1, .D = 1, .RBI = 1},
     {ST::HIT_2B}},
    {"Triple", HitResult::GroundBall, true, {}, {B::Base3}, {.AB = 1, .H = 1, .T = 1}, {ST::HIT_3B}},
    {"HomeRunWithTwoOnCountsOnce",
     HitResult::Homerun,
     true,
     {{P::ePP_RUNNER_1B, kScored}, {P::ePP_RUNNER_2B, kScored}},
     {B::BaseH, false, true},
     {.AB = 1, .H = 1, .HR = 1, .RBI = 3},
     {ST::HR}},
    {"InsideThePark",
     HitResult::GroundBall,
     true,
     {},
     {B::BaseH, false, true},
     {.AB = 1, .H = 1, .HR = 1, .RBI = 1},
     {ST::HR}},
    {"WalkIsNoHit", HitResult::Balls, false, {}, {B::Base1}, {.BB = 1}, {ST::BB}},
    {"WalkForcesInARun",
     HitResult::Balls,
     false,
     {{P::ePP_RUNNER_3B, {B::BaseH, false, true, true}}},
     {B::Base1},
     {.RBI = 1, .BB = 1},
     {ST::BB}},
    {"HitByPitchIsNoHit", HitResult::HitByPitch, false, {}, {B::Base1}, {.HBP = 1}, {ST::HBP}},
    {"StrikeOut", HitResult::StrikeOut, false, {}, {B::None, true}, {.AB = 1, .SO = 1}, {ST::SO}},
    {"GroundOut", HitResult::GroundBall, true, {}, {B::None, true, false, true}, {.AB = 1}, {ST::GO}},
    {"DoublePlay",
     HitResult::GroundBall,
     true,
     {{P::ePP_RUNNER_1B, kOut}},
     {B::None, true, false, true},
     {.AB = 1},
     {ST::GDP}},
    {"TriplePlay",
     HitResult::GroundBall,
     true,
     {{P::ePP_RUNNER_1B, kOut}, {P::ePP_RUNNER_2B, {B::Base2, true, false, true}}},
     {B::None, true, false, true},
     {.AB = 1},
     {ST::TP}},
    {"FlyOut", HitResult::FlyOut, true, {}, {B::None, true}, {.AB = 1}, {ST::AO}},
    {"SacrificeFly",
     HitResult::FlyOut,
     true,
     {{P::ePP_RUNNER_3B, kScored}},
     {B::None, true},
     {.RBI = 1, .SF = 1},
     {ST::SF}},
    {"SacrificeBunt",
     HitResult::SacrificeBunt,
     true,
     {{P::ePP_RUNNER_1B, {B::Base2}}},
     {B::None, true, false, true},
     {.SH = 1},
     {ST::SAC}},
    {"FieldersChoice",
     HitResult::GroundBall,
     true,
     {{P::ePP_RUNNER_1B, kOut}},
     {B::Base1},
     {.AB = 1},
     {ST::GO}},
    {"SingleOutStretching",
     HitResult::GroundBall,
     true,
     {},
     {B::Base1, true},
     {.AB = 1, .H = 1},
     {ST::HIT, ST::OOB}},
    {"RunnerOutAdvancingOnASingle",
     HitResult::GroundBall,
     true,
     {{P::ePP_RUNNER_1B, {B::Base2, true}}},
     {B::Base1},
     {.AB = 1, .H = 1},
     {ST::HIT, ST::OOB}},
    {"GroundRuleDouble",
     HitResult::GroundDouble,
     true,
     {},
     {B::None},
     {.AB = 1, .H = 1, .D = 1},
     {ST::HIT_2B}},
    {"BallGoesOn", HitResult::Ball, false, {}, {B::None}, {}, {}},
};

class PlayRecordingTest : public PlayFixture, public ::testing::WithParamInterface<Play> {
  protected:
    // What the turn end and the scoring of the play leave in the batter's line and the log.
    Counters Record(const Play& play) {
        info().SetHitResult(play.result);
        info().SetHit(play.hit);
        // The states are kept beside their runners and applied in a second pass, because
        // registering a later runner could still change the force of one already set.
        std::vector<std::pair<Zelt::Mechanism::RunnerAI*, RunnerState>> facts;
        // The distance of the role from ePP_BATTER serves as the batting slot, so different roles
        // get different players and none of the runners takes the batter's slot 0.
        for (const Base& base : play.runners)
            facts.emplace_back(
                Runner(base.role, static_cast<int>(base.role) - static_cast<int>(P::ePP_BATTER)), base.state);
        // Registering a runner also enters his at-bat, so the batter goes last and his is the
        // latest one entered when the play is recorded.
        facts.emplace_back(Runner(P::ePP_BATTER, 0), play.batter);
        for (auto& [runner, state] : facts) Apply(*runner, state);
        Match::PlayRecording::OnRecording(*gm);
        // The scoring state credits the runs batted in when at most one runner was put out.
        const int runs = Zelt::Mechanism::AIFunc::GetRunnerCount(Zelt::Mechanism::RunnerCountType::score);
        // For the sacrifice fly one man is out and one scores, so 1 run is credited. A double play
        // has two out and skips the call, leaving RBI at 0.
        if (Zelt::Mechanism::AIFunc::GetRunnerCount(Zelt::Mechanism::RunnerCountType::dead) <= 1)
            Match::GameRecorder::OnRunsBattedIn(batter, runs);
        // The values are read as totals, not as differences, so the batter's line has to be empty
        // when the play begins.
        const BatterRecord& line = *batter->recorder->batterRecord;
        Counters c;
        c.AB = line.AB();
        c.H = line.HIT();
        c.D = line.GetRecord(BType::Hit2);
        c.T = line.GetRecord(BType::Hit3);
        c.HR = line.GetRecord(BType::Homerun);
        c.RBI = line.GetRecord(BType::RBI);
        c.SO = line.GetRecord(BType::StrikeOut);
        // The batter's line keeps walks with hit batters, and sacrifice flies with bunts, in
        // shared totals. The log entries tell them apart, each match adding 1.
        for (const Match::GameSituationInfo& entry : gm->gameSituation->lstInfo) {
            c.HBP += entry.situation == ST::HBP;
            c.BB += entry.situation == ST::BB;
            c.SF += entry.situation == ST::SF;
            c.SH += entry.situation == ST::SAC;
        }
        // Ties the shared totals back to the log: a hit batter gives HBP 1 and BB 0, so Balls must
        // be 1. EXPECT is used since a fatal ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_EQ(line.GetRecord(BType::SacrificeHit), c.SF + c.SH);
        EXPECT_EQ(line.GetRecord(BType::Balls), c.BB + c.HBP);
        return c;
    }
};

TEST_P(PlayRecordingTest, EachPlateAppearanceIsClassifiedOnce) {
    const Play& play = GetParam();
    // Record plays the row out, so it has to run before the log is read.
    EXPECT_EQ(Record(play), play.counters);
    EXPECT_EQ(Log(), play.log);
}

INSTANTIATE_TEST_SUITE_P(Plays, PlayRecordingTest, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes no parameter, so its tests can use TEST_F and arrange their own plays.
class PlayRecordingEdgeTest : public PlayFixture {};

TEST_F(PlayRecordingEdgeTest, ADoublePlayCreditsThePitcherOneOutPerRunner) {
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    Runner(P::ePP_RUNNER_1B, 1, kOut);
    Runner(P::ePP_BATTER, 0, {B::None, true, false, true});
    Match::PlayRecording::OnRecording(*gm);
    // The runner and the batter are both out on one pitch, hence two outs but a pitch count of 1.
    EXPECT_EQ(home().pitcher()->recorder->GetRecord(PitcherRecord::Type::Outs), 2);
    EXPECT_EQ(home().pitcher()->recorder->GetRecord(PitcherRecord::Type::PitchCount), 1);
    EXPECT_EQ(gm->gameSituation->Item(0)->extraValue, 0);
}

TEST_F(PlayRecordingEdgeTest, StealsAndCaughtStealing) {
    struct Case {
        const char* name;
        RunnerState runner;
        int outs;
        std::vector<ST> log;
        int steals;
    };
    // The outs already include the play's own, so a man thrown out with two outs has 3. A runner
    // still on first is logged as CS while the inning goes on, but at three outs he is logged just
    // when he himself was put out.
    const Case cases[] = {
        {"stole second", {B::Base2}, 0, {ST::SB}, 1},
        {"thrown out with two outs", {B::Base1, true, false, false}, 3, {ST::CS}, 0},
        {"went back safely", {B::Base1}, 1, {ST::CS}, 0},
        {"safe back at the third out", {B::Base1}, 3, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one match, so the log is emptied for each. The steal record keeps adding
        // up instead, so it is compared with its value before the play: after the first case has
        // added 1, the others must add 0.
        gm->gameSituation->Initialize();
        Match::Player* runner = away().batters[1];
        const int before = runner->recorder->GetRecord(BType::StealSuccess);
        info().SetHitResult(HitResult::Strike);
        info().SetHit(false);
        info().outCount = c.outs;
        info().SetStealBase(BaseType::Base_2, true, 0.0f);
        Runner(P::ePP_RUNNER_1B, 1, c.runner);
        // The default state leaves the batter on no base and not out, so he adds no entry of his
        // own to the log.
        Runner(P::ePP_BATTER, 0, {});
        Match::PlayRecording::OnRecording(*gm);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(runner->recorder->GetRecord(BType::StealSuccess) - before, c.steals);
    }
}

TEST_F(PlayRecordingEdgeTest, NoStealsOnABattedBall) {
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    // The same attempt and arrival at second give an SB entry after a pitch that is not hit. With
    // the ball in play the advance belongs to the hit, so HIT must stand alone.
    info().SetStealBase(BaseType::Base_2, true, 0.0f);
    Runner(P::ePP_RUNNER_1B, 1, {B::Base2});
    Runner(P::ePP_BATTER, 0, {B::Base1});
    Match::PlayRecording::OnRecording(*gm);
    EXPECT_EQ(Log(), std::vector<ST>{ST::HIT});
}

}  // namespace
