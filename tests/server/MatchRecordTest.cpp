#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "match/sim/core/runDirection.h"
#include "net/PacketRead.h"
#include "server/MatchRecord.h"
#include "tables/PlayerTypes.h"

namespace {

using Next = MatchRecord::Next;
using D = Zelt::Mechanism::runDirection;
using R = HitResult;

// Two lineups: the away batters are 101 to 108 in batting order (catcher first), its pitcher 109;
// the home side's the same from 201.
Net::LeagueMessages::MatchData Lineups() {
    Net::LeagueMessages::MatchData data;
    for (auto [team, base] : {std::pair{&data.away, 100}, std::pair{&data.home, 200}}) {
        for (int slot = 0; slot < 8; ++slot) team->AddPlayer(base + 1 + slot, 1, 2 + slot, slot);
        team->AddPlayer(base + 9, 1, 1, 0);
    }
    return data;
}

class MatchRecordTest : public ::testing::Test {
  protected:
    Next Pitch(R result) {
        record.OnResult(result);
        return record.EndPitch();
    }
    MatchRecord record{Lineups()};
};

TEST_F(MatchRecordTest, ACountEndsInAStrikeOutOrAWalk) {
    EXPECT_EQ(Pitch(R::Strike), Next::Pitch);
    EXPECT_EQ(Pitch(R::Foul), Next::Pitch);
    EXPECT_EQ(Pitch(R::Foul), Next::Pitch) << "a foul with two strikes is no third";
    EXPECT_EQ(Pitch(R::Strike), Next::Batter);
    EXPECT_EQ(record.outs(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Pitch(R::Ball), Next::Pitch);
    EXPECT_EQ(Pitch(R::Ball), Next::Batter);
    EXPECT_EQ(record.runners(), (std::array<int, 3>{102, 0, 0})) << "the second batter walked";
}

TEST_F(MatchRecordTest, AWalkMovesOnlyTheForcedRunners) {
    struct Case {
        std::vector<R> before;
        std::array<int, 3> after;
        int runs;
    };
    // Each case starts from an empty inning; the batters walk or are hit in turn.
    const std::vector<Case> cases = {
        {{R::Balls}, {102, 101, 0}, 0},
        {{R::Balls, R::Balls}, {103, 102, 101}, 0},
        {{R::Balls, R::Balls, R::HitByPitch}, {104, 103, 102}, 1},
    };
    for (const Case& c : cases) {
        MatchRecord fresh(Lineups());
        for (R r : c.before) {
            fresh.OnResult(r);
            fresh.EndPitch();
        }
        fresh.OnResult(R::Balls);
        fresh.EndPitch();
        EXPECT_EQ(fresh.runners(), c.after);
        EXPECT_EQ(fresh.awayScore(), c.runs);
    }
}

TEST_F(MatchRecordTest, APlayMovesTheRunnersAsTheyWereReportedAndJudged) {
    Pitch(R::Balls);  // 101 on first
    // A ground ball: the runner from first is forced out at second, the batter-runner safe.
    record.OnResult(R::GroundBall);
    record.OnRunnerOut(1, true);
    record.OnBaseReach(0, D::OnBase1B);
    EXPECT_EQ(record.EndPitch(), Next::Batter);
    EXPECT_EQ(record.outs(), 1);
    EXPECT_EQ(record.runners(), (std::array<int, 3>{102, 0, 0}));
    // A double: the runner from first comes home, the batter stops at second.
    record.OnResult(R::GroundBall);
    record.OnBaseReach(1, D::OnBaseH);
    record.OnBaseReach(0, D::OnBase2B);
    record.EndPitch();
    EXPECT_EQ(record.awayScore(), 1);
    EXPECT_EQ(record.runners(), (std::array<int, 3>{0, 103, 0}));
    // A home run brings everybody in.
    EXPECT_EQ(Pitch(R::Homerun), Next::Batter);
    EXPECT_EQ(record.awayScore(), 3);
    EXPECT_EQ(record.runners(), (std::array<int, 3>{}));
}

// The clients send a base reach with the runner's run state as their simulation keeps it at the
// base: on his way to it (a run home for the way home), back to it, or standing on it.
TEST_F(MatchRecordTest, ABaseReachNamesItsBaseByTheRunStateTheClientsSend) {
    Pitch(R::Balls);  // 101 on first
    Pitch(R::Balls);  // 102 on first, 101 on second
    record.OnResult(R::GroundBall);
    record.OnBaseReach(2, D::RunToH);
    record.OnBaseReach(1, D::Return2B);
    record.OnBaseReach(0, D::RunTo1B);
    record.EndPitch();
    EXPECT_EQ(record.awayScore(), 1);
    EXPECT_EQ(record.runners(), (std::array<int, 3>{103, 102, 0}));
}

TEST_F(MatchRecordTest, NoRunScoresWhenTheBatterRunnerMakesTheThirdOut) {
    Pitch(R::StrikeOut);
    Pitch(R::StrikeOut);
    Pitch(R::Balls);
    Pitch(R::Balls);
    Pitch(R::Balls);  // bases loaded, two out
    record.OnResult(R::GroundBall);
    record.OnBaseReach(3, D::OnBaseH);
    record.OnRunnerOut(0, true);
    EXPECT_EQ(record.EndPitch(), Next::ChangeInning);
    EXPECT_EQ(record.awayScore(), 0);
}

// The clients report a run home only once the batter-runner is on first: the batter-runner put
// out at second for the third out after it takes nothing off the score, as the clients keep it.
TEST_F(MatchRecordTest, ARunHomeBeforeTheBatterRunnerIsPutOutPastFirstCounts) {
    struct Case {
        R result;
        D batterReach;  // RunToH: none reported
        bool forced;    // as the judging client sees the batter-runner: forced until on first
        int runs;
    };
    const std::vector<Case> cases = {
        {R::GroundBall, D::OnBase1B, false, 1},
        {R::GroundBall, D::RunTo2B, false, 1},
        {R::GroundBall, D::RunToH, true, 0},
        {R::FlyOut, D::RunToH, true, 0},
    };
    for (const Case& c : cases) {
        MatchRecord fresh(Lineups());
        for (R r : {R::StrikeOut, R::StrikeOut, R::Balls, R::Balls, R::Balls}) {
            fresh.OnResult(r);
            fresh.EndPitch();
        }
        fresh.OnResult(c.result);
        if (c.batterReach != D::RunToH) fresh.OnBaseReach(0, c.batterReach);
        fresh.OnBaseReach(3, D::RunToH);
        fresh.OnRunnerOut(0, c.forced);
        EXPECT_EQ(fresh.EndPitch(), Next::ChangeInning);
        EXPECT_EQ(fresh.awayScore(), c.runs)
            << static_cast<int>(c.result) << " " << static_cast<int>(c.batterReach);
    }
}

// The clients take back the runs of a play whose third out is a force out, the judging client's
// force as it tells it, whenever the runs came home; any other third out leaves them.
TEST(MatchRecordRuns, ARunReportedHomeCountsUnlessTheThirdOutIsAForceOut) {
    struct Step {
        int role;
        D reach;  // None: judged out
        bool forced;
    };
    auto home = [](int role) { return Step{role, D::RunToH, false}; };
    auto on = [](int role, D state) { return Step{role, state, false}; };
    auto out = [](int role, bool forced) { return Step{role, D::None, forced}; };
    struct Case {
        const char* name;
        int outs;  // before the play, with the bases loaded
        R result;
        std::vector<Step> play;
        int runs;
        Next next;
    };
    const std::vector<Case> cases = {
        {"a force out at second for the third",
         2,
         R::GroundBall,
         {home(3), out(1, true)},
         0,
         Next::ChangeInning},
        {"the batter-runner out before first",
         2,
         R::GroundBall,
         {home(3), out(0, true)},
         0,
         Next::ChangeInning},
        {"a tag out for the third",
         2,
         R::GroundBall,
         {home(3), on(0, D::OnBase1B), out(1, false)},
         1,
         Next::ChangeInning},
        {"a caught fly for the third", 2, R::FlyOut, {home(3)}, 0, Next::ChangeInning},
        {"a caught fly, then a runner doubled off",
         1,
         R::FlyOut,
         {home(3), out(1, false)},
         1,
         Next::ChangeInning},
        {"a double play ended at first",
         1,
         R::GroundBall,
         {home(3), out(1, true), out(0, true)},
         0,
         Next::ChangeInning},
        {"out at first, then a tag out",
         1,
         R::GroundBall,
         {out(0, true), home(3), out(1, false)},
         1,
         Next::ChangeInning},
        {"a force out short of the third",
         0,
         R::GroundBall,
         {home(3), out(1, true), on(0, D::OnBase1B)},
         1,
         Next::Batter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRecord record(Lineups());
        for (int i = 0; i < c.outs; ++i) {
            record.OnResult(R::StrikeOut);
            record.EndPitch();
        }
        for (int i = 0; i < 3; ++i) {
            record.OnResult(R::Balls);
            record.EndPitch();
        }
        record.OnResult(c.result);
        for (const Step& step : c.play) {
            if (step.reach == D::None)
                record.OnRunnerOut(step.role, step.forced);
            else
                record.OnBaseReach(step.role, step.reach);
        }
        EXPECT_EQ(record.EndPitch(), c.next);
        EXPECT_EQ(record.awayScore(), c.runs);
    }
}

TEST_F(MatchRecordTest, AStealMovesTheRunnerWithoutEndingTheAtBat) {
    Pitch(R::Balls);
    record.OnResult(R::Ball);
    record.OnBaseReach(1, D::OnBase2B);
    EXPECT_EQ(record.EndPitch(), Next::Pitch);
    EXPECT_EQ(record.runners(), (std::array<int, 3>{0, 101, 0}));
    record.OnResult(R::Strike);
    record.OnRunnerOut(2, false);
    EXPECT_EQ(record.EndPitch(), Next::Pitch);
    EXPECT_EQ(record.outs(), 1);
    EXPECT_EQ(record.runners(), (std::array<int, 3>{}));
}

TEST_F(MatchRecordTest, EachSideCountsItsHitsHomeRunsStealsAndItsPitchersStrikeOuts) {
    Pitch(R::Balls);  // 101 on first
    record.OnResult(R::Ball);
    record.OnBaseReach(1, D::OnBase2B);
    record.EndPitch();  // 101 steals second
    record.OnResult(R::GroundBall);
    record.OnBaseReach(0, D::OnBase1B);
    record.EndPitch();  // a single
    record.OnResult(R::GroundBall);
    record.OnRunnerOut(0, true);
    record.EndPitch();  // a ground out is no hit
    Pitch(R::Homerun);
    Pitch(R::FlyOut);
    Pitch(R::StrikeOut);
    const MatchRecord::Stats away = record.stats(0), home = record.stats(1);
    EXPECT_EQ(away.hits, 2);
    EXPECT_EQ(away.homeRuns, 1);
    EXPECT_EQ(away.steals, 1);
    EXPECT_EQ(away.strikeOuts, 0);
    EXPECT_EQ(home.strikeOuts, 1) << "the home side's pitcher struck the batter out";
    EXPECT_EQ(home.hits, 0);
    // Three strikes in the bottom half go to the away side's pitcher.
    record.ChangeInning();
    for (int i = 0; i < 3; ++i) Pitch(R::Strike);
    EXPECT_EQ(record.stats(0).strikeOuts, 1);
}

TEST_F(MatchRecordTest, TheMatchEndsByTheGamesOwnRules) {
    auto halfInning = [&](bool homer) {
        if (homer) Pitch(R::Homerun);
        Pitch(R::StrikeOut);
        Pitch(R::StrikeOut);
        return Pitch(R::StrikeOut);
    };
    for (int inning = 1; inning < 9; ++inning) {
        EXPECT_EQ(halfInning(false), Next::ChangeInning);
        record.ChangeInning();
        EXPECT_EQ(halfInning(inning == 1), Next::ChangeInning);
        record.ChangeInning();
    }
    // The home side leads after the top of the ninth: its half is not played.
    EXPECT_EQ(halfInning(false), Next::End);
    EXPECT_EQ(record.homeScore(), 1);
}

TEST_F(MatchRecordTest, TheGameStateReadsWholeAsTheClientReadsIt) {
    Pitch(R::Balls);
    Pitch(R::Homerun);
    const std::vector<std::uint8_t> body = record.MatchInfo();
    PacketRead reader(body);
    reader.ReadInt16();
    reader.ReadInt16();
    reader.ReadByte();
    EXPECT_EQ(reader.ReadByte(), 2) << "the away side's batting order";
    EXPECT_EQ(reader.ReadByte(), 0);
    EXPECT_EQ(reader.ReadByte(), 1);
    reader.ReadBytes(3 + 24);
    EXPECT_EQ(reader.ReadInt16(), 1);
    EXPECT_EQ(reader.ReadByte(), 1);
    EXPECT_EQ(reader.ReadByte(), 0);
    EXPECT_EQ(reader.ReadInt16(), 2);
    for (int side = 0; side < 2; ++side) {
        const int players = reader.ReadByte();
        EXPECT_EQ(players, 9);
        reader.ReadBytes(players * 16);
    }
    reader.ReadBytes(1 + 3 + 4 + 1 + 1 + 4);
    EXPECT_EQ(reader.Remaining(), 0u);
}

// The skills fired in the at-bat under way, as the game state lists them.
std::vector<std::array<int, 3>> RunningSkills(const MatchRecord& record) {
    const std::vector<std::uint8_t> body = record.MatchInfo();
    PacketRead reader(body);
    reader.ReadBytes(2 + 2 + 2 + 5 + 24);
    reader.ReadBytes(4 * reader.ReadInt16());
    for (int side = 0; side < 2; ++side) reader.ReadBytes(16 * reader.ReadByte());
    std::vector<std::array<int, 3>> skills(reader.ReadByte());
    for (auto& [side, player, skill] : skills) {
        side = reader.ReadByte();
        player = reader.ReadInt32();
        skill = reader.ReadInt32();
    }
    return skills;
}

TEST_F(MatchRecordTest, TheGameStateCarriesTheSkillsOfTheAtBatUnderWay) {
    record.OnFeatures({{1, 209, 5021}, {0, 101, 5011}});
    record.OnFeatures({{1, 209, 5021}});
    EXPECT_EQ(Pitch(R::Ball), Next::Pitch);
    EXPECT_EQ(RunningSkills(record), (std::vector<std::array<int, 3>>{{1, 209, 5021}, {0, 101, 5011}}))
        << "each once, through the at-bat's pitches";
    EXPECT_EQ(Pitch(R::StrikeOut), Next::Batter);
    EXPECT_TRUE(RunningSkills(record).empty()) << "they end with the at-bat";
    // A flood of skills still leaves a game state the client reads.
    std::vector<PlayerFeature> flood;
    for (int n = 0; n < 1000; ++n) flood.push_back({0, 102, n});
    record.OnFeatures(flood);
    EXPECT_EQ(RunningSkills(record).size(), 100u);
    record.ChangeInning();
    EXPECT_TRUE(RunningSkills(record).empty());
}

}  // namespace

// The fielding side's pitcher goes out for its relief pitchers in lineup order, each once.
TEST(MatchRecordChange, APitchingChangeBringsInTheNextReliefWhoHasNotPitched) {
    Net::LeagueMessages::MatchData data = Lineups();
    data.home.AddPlayer(210, 1, static_cast<int>(PlayerPosition::ePP_SubP), 0);
    data.home.AddPlayer(211, 1, static_cast<int>(PlayerPosition::ePP_SubP), 0);
    MatchRecord record(data);
    auto change = [&] {
        const std::vector<std::uint8_t> body = record.ChangePitcher();
        if (body.empty()) return std::array<int, 3>{-1, -1, -1};
        PacketRead r(body);
        const int side = r.ReadByte();
        const int out = r.ReadInt32();
        return std::array<int, 3>{side, out, r.ReadInt32()};
    };
    EXPECT_EQ(change(), (std::array<int, 3>{1, 209, 210})) << "the home side fields in the top half";
    PacketRead admission(record.Prepare2Throw());
    admission.ReadBytes(18);  // the batting side
    EXPECT_EQ(admission.ReadByte(), 1) << "the fielding side's changes";
    admission.ReadByte();
    EXPECT_EQ(admission.ReadInt32(), 210) << "the relief pitcher pitches";
    EXPECT_EQ(change(), (std::array<int, 3>{1, 210, 211}));
    EXPECT_EQ(change(), (std::array<int, 3>{-1, -1, -1})) << "no relief is left: the starter pitched already";
    record.ChangeInning();
    EXPECT_EQ(change(), (std::array<int, 3>{-1, -1, -1})) << "the away side has no relief pitcher";
}
