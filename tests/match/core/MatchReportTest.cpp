/*
 * Renders one hand-filled match report as text and as JSON and compares both with values written
 * out in the tests. Sample builds a new report on every call, so a test can change its copy
 * without touching the others. The text is matched as whole lines, spaces included, which pins the
 * column widths as well as the numbers. The JSON is matched key by key.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "match/flow/MatchReport.h"

namespace {

using Match::MatchReport;

// The away side has nine innings and the home side eight, and that gap is what makes the line
// score print an x. The save is left unset, which shows as "-" in the text and as an empty string
// in the JSON.
MatchReport Sample() {
    MatchReport report;
    report.seed = 7;
    report.away.club = "Harbor Gulls";
    report.away.innings = {0, 0, 1, 0, 0, 0, 0, 0, 2};
    report.away.R = 3;
    report.away.H = 6;
    report.away.batters.push_back({"Ann Lee", "CF", 4, 1, 2, 1, 0, 0, 1, 0, 1});
    report.away.batters.back().HBP = 1;
    report.away.batters.back().SB = 2;
    report.away.pitchers.push_back({"Bo Kim", 23, 7, 4, 4, 2, 5, 1, 101});
    report.away.pitchers.back().BF = 31;
    report.away.pitchers.back().strikes = 64;
    report.away.LOB = 5;
    report.home.club = "Ridge Foxes";
    report.home.innings = {1, 0, 0, 3, 0, 0, 0, 0};
    report.home.R = 4;
    report.home.H = 7;
    report.win = "Cy Dunn";
    report.lose = "Bo Kim";
    return report;
}

// The argument is a number of outs, and the digit after the point counts outs too, not tenths: 20
// = 6 * 3 + 2 gives 6.2.
TEST(MatchReportTest, InningsPitchedCountThirds) {
    EXPECT_EQ(MatchReport::InningsPitched(0), "0.0");
    EXPECT_EQ(MatchReport::InningsPitched(20), "6.2");
    EXPECT_EQ(MatchReport::InningsPitched(27), "9.0");
}

TEST(MatchReportTest, TheLineScoreMarksTheBottomHalfTheHomeSideDidNotBat) {
    const std::string text = Sample().Text();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(text.rfind("seed 7: Harbor Gulls 3, Ridge Foxes 4\n", 0), 0u) << text;
    EXPECT_NE(text.find("Harbor Gulls    0  0  1  0  0  0  0  0  2    3   6\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Ridge Foxes     1  0  0  3  0  0  0  0  x    4   7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  Bo Kim                 7.2 31  7  4  4  2  5  1 101  64\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  Ann Lee CF             4  1  2  1  0  0   1  0  1   1  0   0  2  0\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  Left on base: 5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("W: Cy Dunn  L: Bo Kim  S: -\n"), std::string::npos) << text;
}

TEST(MatchReportTest, TheJsonHoldsTheSameLines) {
    nlohmann::json json;
    Sample().ToJson(json);
    EXPECT_EQ(json["seed"], 7);
    // Asked with contains because operator[] on a non-const json would add the missing key as
    // null.
    EXPECT_FALSE(json.contains("match"));
    EXPECT_EQ(json["away"]["innings"].size(), 9u);
    EXPECT_EQ(json["home"]["R"], 4);
    EXPECT_EQ(json["away"]["batting"][0]["2B"], 1);
    EXPECT_EQ(json["away"]["pitching"][0]["IP"], "7.2");
    EXPECT_EQ(json["away"]["pitching"][0]["BF"], 31);
    EXPECT_EQ(json["away"]["pitching"][0]["strikes"], 64);
    EXPECT_EQ(json["away"]["batting"][0]["HBP"], 1);
    EXPECT_EQ(json["away"]["batting"][0]["SB"], 2);
    EXPECT_EQ(json["away"]["LOB"], 5);
    EXPECT_EQ(json["save"], "");
}

// A net match's plays came from the match server, not from a seed of this run.
TEST(MatchReportTest, ANetMatchIsNamedByTheServersMatchNotASeed) {
    MatchReport report = Sample();
    // The seed is still 7 here; a set matchUID alone switches both the heading and the JSON key.
    report.matchUID = 12;
    EXPECT_EQ(report.Text().rfind("match 12: Harbor Gulls 3, Ridge Foxes 4\n", 0), 0u) << report.Text();
    nlohmann::json json;
    report.ToJson(json);
    EXPECT_EQ(json["match"], 12);
    EXPECT_FALSE(json.contains("seed"));
}

TEST(MatchReportTest, TheJsonHoldsThePlaysPitchesAndBallsInPlayOfEachSide) {
    MatchReport report = Sample();
    report.away.batters[0].PA = 5;
    report.away.plays = {{"HIT", 2}, {"SB", 1}, {"CS", 1}};
    report.away.ballsInPlay.push_back({88.04f, 12.36f, -31.27f, "SS", "GO"});
    report.away.pitchResults = {{"ball", 3}, {"foul", 2}, {"inPlay", 1}};
    report.away.longestPA = 6;
    report.away.measures = {{"swingingStrikes", 4}, {"wildPitches", 1}};
    nlohmann::json json;
    report.ToJson(json);
    EXPECT_EQ(json["away"]["batting"][0]["PA"], 5);
    EXPECT_EQ(json["away"]["plays"]["SB"], 1);
    EXPECT_EQ(json["away"]["plays"]["CS"], 1);
    ASSERT_EQ(json["away"]["ballsInPlay"].size(), 1u);
    // Speeds and angles are rounded to one decimal: 88.04 to 88.0, 12.36 to 12.4, -31.27 to -31.3.
    // The comparison is exact and in double, so a rounded float merely widened to double would not
    // equal 12.4.
    EXPECT_EQ(json["away"]["ballsInPlay"][0]["exitSpeed"], 88.0);
    EXPECT_EQ(json["away"]["ballsInPlay"][0]["launchAngle"], 12.4);
    EXPECT_EQ(json["away"]["ballsInPlay"][0]["spray"], -31.3);
    EXPECT_EQ(json["away"]["ballsInPlay"][0]["fielder"], "SS");
    EXPECT_EQ(json["away"]["ballsInPlay"][0]["result"], "GO");
    EXPECT_EQ(json["away"]["pitchResults"]["foul"], 2);
    EXPECT_EQ(json["away"]["longestPA"], 6);
    EXPECT_EQ(json["away"]["measures"]["swingingStrikes"], 4);
    // empty() is true for null as well as for an empty object or array.
    EXPECT_TRUE(json["home"]["measures"].empty());
    EXPECT_TRUE(json["home"]["plays"].empty());
    EXPECT_TRUE(json["home"]["pitchResults"].empty());
    EXPECT_TRUE(json["home"]["ballsInPlay"].empty());
}

}  // namespace
