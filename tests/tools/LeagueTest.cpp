#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"
#include "tests/support/ProgramRun.h"

namespace {

// The measures of the league table, by key and by the label the text prints.
const char* const kRateKeys[] = {"runsPerTeamGame",
                                 "AVG",
                                 "OBP",
                                 "SLG",
                                 "strikeOutRate",
                                 "walkRate",
                                 "homeRunRate",
                                 "stolenBaseSuccess",
                                 "stealAttemptsPerTeamGame",
                                 "skillsPerMatch",
                                 "pitchesPerTeamGame",
                                 "doublesPerTeamGame",
                                 "triplesPerTeamGame",
                                 "exitSpeed",
                                 "exitSpeedSd",
                                 "exitSpeedMin",
                                 "exitSpeedMax",
                                 "hardHitRate",
                                 "launchAngle",
                                 "launchAngleSd",
                                 "groundBallRate",
                                 "lineDriveRate",
                                 "flyBallRate",
                                 "foulRate",
                                 "ballRate",
                                 "strikeRate",
                                 "inPlayRate",
                                 "longestPA",
                                 "homeRunExitSpeed",
                                 "homeRunLaunchAngle"};
const char* const kRateLabels[] = {"runs per team and game",
                                   "batting average",
                                   "on-base percentage",
                                   "slugging",
                                   "strikeouts per plate appearance %",
                                   "walks per plate appearance %",
                                   "home runs per plate appearance %",
                                   "stolen-base success %",
                                   "stolen-base attempts per team and game",
                                   "skills fired per match",
                                   "pitches per team and game",
                                   "doubles per team and game",
                                   "triples per team and game",
                                   "mean exit speed of balls in play, mph",
                                   "spread (sd) of exit speed, mph",
                                   "balls in play at 95 mph or more %",
                                   "mean launch angle of balls in play, deg",
                                   "spread (sd) of launch angle, deg",
                                   "ground balls (under 10 deg) %",
                                   "line drives (10 to 25 deg) %",
                                   "fly balls (over 25 deg) %",
                                   "pitches fouled off %",
                                   "pitches called balls %",
                                   "longest plate appearance, pitches"};

// The play-by-play's measures, by key and label, each beside the aim the content is tuned toward.
const char* const kPlayKeys[] = {"swingingStrikeRate",
                                 "lookingStrikeoutShare",
                                 "secondScoresOnTwoOutSingle",
                                 "firstScoresOnDouble",
                                 "thirdScoresOnOutfieldFly",
                                 "thirdOutOnOutfieldFly",
                                 "outOnOutfieldHit",
                                 "outAtHomePer100",
                                 "wildPitchesPerTeamGame",
                                 "centre5Rate",
                                 "centre15Rate",
                                 "sacFliesPerTeamGame"};
const char* const kPlayLabels[] = {
    "swinging strikes, share of pitches %",     "strikeouts looking, share of strikeouts %",
    "runner on 2B scoring on two-out single %", "runner on 1B scoring on a double %",
    "runner on 3B scoring on OF fly, <2 out %", "thrown out on a hit to the OF, per game",
    "thrown out at home per 100 team-games",    "wild pitches per team and game",
    "balls in play within 5 deg of centre %",   "balls in play within 15 deg of centre %",
    "sacrifice flies per team and game"};

testsupport::ProgramRun League(const std::string& args) {
    return testsupport::ProgramRun::Of("python3 " + std::string(LEAGUE_TOOL) + " --baseball " +
                                       std::string(BASEBALL_APP) + " " + args);
}

TEST(League, AHandfulOfMatchesGivesEveryRateBesideItsBand) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "whole matches take far too long under the sanitizers";
#endif
    const testsupport::ProgramRun json = League("--matches 2 --jobs 2 --chunk 1 --json");
    ASSERT_EQ(json.status, 0) << json.output;
    const nlohmann::json out = nlohmann::json::parse(json.output, nullptr, false);
    ASSERT_FALSE(out.is_discarded()) << json.output;
    EXPECT_EQ(out["played"], 2);
    EXPECT_GT(out["totals"]["PA"].get<int>(), 50);
    EXPECT_GT(out["totals"]["ballsInPlay"].get<int>(), 0);
    for (const char* key : kRateKeys) EXPECT_TRUE(out["rates"].contains(key)) << key;
    ASSERT_EQ(out["table"].size(), std::size(kRateKeys));
    for (const nlohmann::json& row : out["table"]) {
        // A measure without a band is printed for reading beside the real league's.
        if (!row["low"].is_null() && !row["high"].is_null()) {
            EXPECT_LT(row["low"].get<double>(), row["high"].get<double>()) << row["key"];
        }
        EXPECT_TRUE(row.contains("real") && row.contains("verdict")) << row["key"];
    }
    ASSERT_EQ(out["plays"].size(), std::size(kPlayKeys));
    for (size_t i = 0; i < std::size(kPlayKeys); ++i) {
        EXPECT_EQ(out["plays"][i]["key"], kPlayKeys[i]);
        EXPECT_TRUE(out["rates"].contains(kPlayKeys[i])) << kPlayKeys[i];
    }
    // Two matches see some pitches swung through and some balls hit up the middle.
    EXPECT_GT(out["totals"]["measures"]["swingingStrikes"].get<int>(), 0);
    EXPECT_GT(out["rates"]["centre15Rate"].get<double>(), 0.0);
    EXPECT_GE(out["seconds"].get<double>(), 0.0);

    const testsupport::ProgramRun text = League("--matches 2 --jobs 2 --chunk 1");
    ASSERT_EQ(text.status, 0) << text.output;
    for (const char* label : kRateLabels) EXPECT_NE(text.output.find(label), std::string::npos) << label;
    for (const char* label : kPlayLabels) EXPECT_NE(text.output.find(label), std::string::npos) << label;
    EXPECT_NE(text.output.find("took "), std::string::npos) << text.output;
}

// Every fair ball is written with how it left the bat, who played it and what became of it.
TEST(League, ThePerBallRecordHoldsEveryBallInPlay) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "whole matches take far too long under the sanitizers";
#endif
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "league-test-balls.csv";
    const testsupport::ProgramRun run = League("--matches 2 --jobs 2 --json --balls " + file.string());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json out = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_FALSE(out.is_discarded()) << run.output;
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "seed,away,home,batting,exitSpeed,launchAngle,spray,fielder,result");
    int balls = 0, results = 0;
    while (std::getline(in, line)) {
        ++balls;
        results += line.back() != ',';
    }
    std::filesystem::remove(file);
    EXPECT_EQ(balls, out["totals"]["ballsInPlay"].get<int>());
    EXPECT_GT(results, balls * 9 / 10) << "nearly every ball in play ends in a play of the batter's";
}

// Two hundred matches are too few for the bands of a season, but they hold wider ones: balls
// leave the bat over a real spread of speeds and angles, and doubles and triples stay as rare as
// a real league's. The computer batter swings as often at a ball as at a strike and fouls most
// chases off; fewer fouls would turn into strikeouts or short counts beyond a real league's, so
// the fouls are only held from growing. Balls get by the catcher now and then, and a good share
// of the balls in play go up the middle.
TEST(League, TwoHundredMatchesOfTheShippedContentLookLikeASeason) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "whole matches take far too long under the sanitizers";
#endif
    const testsupport::ProgramRun run = League("--matches 200 --jobs 4 --json");
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json out = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_FALSE(out.is_discarded()) << run.output;
    const nlohmann::json& rates = out["rates"];
    EXPECT_GE(rates["exitSpeedSd"].get<double>(), 10.0);
    EXPECT_GE(rates["hardHitRate"].get<double>(), 0.25);
    EXPECT_GE(rates["launchAngleSd"].get<double>(), 20.0);
    EXPECT_LE(rates["foulRate"].get<double>(), 0.36);
    EXPECT_LE(rates["triplesPerTeamGame"].get<double>(), 0.35);
    EXPECT_GE(rates["doublesPerTeamGame"].get<double>(), 1.2);
    EXPECT_LE(rates["doublesPerTeamGame"].get<double>(), 2.05);
    EXPECT_GE(rates["wildPitchesPerTeamGame"].get<double>(), 0.15);
    EXPECT_GE(rates["centre15Rate"].get<double>(), 0.22);
}

TEST(League, BetterBattersArePlayedOverTheSameSeedsAsTheShippedOnes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "whole matches take far too long under the sanitizers";
#endif
    const testsupport::ProgramRun run = League("--matches 1 --better batting --club 2 --json");
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json out = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_FALSE(out.is_discarded()) << run.output;
    EXPECT_EQ(out["club"], "Ridge Foxes");
    EXPECT_EQ(out["shipped"]["games"], 1);
    EXPECT_EQ(out["raised"]["games"], 1);
    EXPECT_TRUE(out["gain"].is_number());
}

// The folder given is what the matches load: a copy that holds the clubs but no other table
// must fail every match rather than quietly play on the built-in content.
TEST(League, TheMatchesArePlayedOnTheContentGiven) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "league-test-content";
    fs::remove_all(root);
    fs::create_directories(root / "TBL" / "KQ");
    fs::copy_file(fs::path(BASEBALL_CONTENT_DIR) / "TBL" / "KQ" / "BasicsTeam.txt",
                  root / "TBL" / "KQ" / "BasicsTeam.txt");
    const testsupport::ProgramRun run = League("--matches 1 --json --content-dir " + root.string());
    fs::remove_all(root);
    EXPECT_EQ(run.status, 1) << run.output;
    const nlohmann::json out = nlohmann::json::parse(run.output, nullptr, false);
    ASSERT_FALSE(out.is_discarded()) << run.output;
    EXPECT_EQ(out["played"], 0);
    EXPECT_EQ(out["failed"].size(), 1u);
}

TEST(League, ABadValueStopsWithOneLineAndStatusTwo) {
    const testsupport::ProgramRun zero = League("--matches 0");
    EXPECT_EQ(zero.status, 2);
    EXPECT_EQ(zero.output, "league: bad value \"0\" for --matches (a whole number from 1)\n");
    const testsupport::ProgramRun club = League("--better pitching --club Nowhere");
    EXPECT_EQ(club.status, 2);
    EXPECT_NE(club.output.find("league: bad value \"Nowhere\" for --club"), std::string::npos) << club.output;
}

}  // namespace
