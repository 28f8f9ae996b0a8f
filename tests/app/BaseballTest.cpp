#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/World.h"

namespace {

using Outcome = testsupport::ProgramRun;

Outcome Baseball(const std::string& args) { return Outcome::Of(std::string(BASEBALL_APP) + " " + args); }

TEST(Baseball, AnEmptyContentFolderStopsWithOneLineAndAFailingStatus) {
    testsupport::TempDataDir data;
    testsupport::TempDataDir content;
    Outcome run =
        Baseball("--content-dir " + content.path().string() + " --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "baseball: " + content.path().string() +
                              " holds no game content (no TBL folder of tables); nothing was started\n");
}

TEST(Baseball, TablesThatDoNotLoadAreSummedUpInTheLastLine) {
    testsupport::TempDataDir data;
    testsupport::TempDataDir content;
    std::filesystem::create_directories(content.path() / "TBL");
    Outcome run =
        Baseball("--quiet --content-dir " + content.path().string() + " --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 1);
    ASSERT_FALSE(run.output.empty());
    std::string last = run.output.substr(run.output.rfind('\n', run.output.size() - 2) + 1);
    EXPECT_EQ(last.rfind("baseball: ", 0), 0u) << last;
    EXPECT_NE(last.find(" tables did not load from " + content.path().string() + " (the first: "),
              std::string::npos)
        << last;
}

TEST(Baseball, HelpListsTheOptions) {
    Outcome run = Baseball("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option :
         {"--seed", "--away", "--home", "--log", "--matches", "--json", "--verbose", "--help"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

struct BadValue {
    const char* args;
    const char* line;
};

TEST(Baseball, ABadValueGetsOneLineAndStatusTwo) {
    const BadValue cases[] = {
        {"--seed x", "baseball: bad value \"x\" for --seed (a whole number from 0); see --help\n"},
        {"--seed -3", "baseball: bad value \"-3\" for --seed (a whole number from 0); see --help\n"},
        {"--matches 0",
         "baseball: bad value \"0\" for --matches (a whole number from 1 to 100000); see --help\n"},
        {"--seed", "baseball: --seed needs a value; see --help\n"},
        {"--jobs 0", "baseball: bad value \"0\" for --jobs (a whole number from 1 to 256); see --help\n"},
        {"--innings 9", "baseball: unknown option --innings; see --help\n"},
    };
    for (const BadValue& c : cases) {
        Outcome run = Baseball(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.output, c.line) << c.args;
    }
}

TEST(Baseball, AnUnknownClubNamesTheBuiltInClubs) {
    testsupport::TempDataDir data;
    Outcome run = Baseball("--quiet --home Nowhere --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("baseball: bad value \"Nowhere\" for --home (a built-in club: 1 "),
              std::string::npos)
        << run.output;
}

// The main job: a whole match, printed; the same seed prints the same match, byte for byte.
TEST(Baseball, TheBuiltInContentPlaysAMatchAndASeedReplaysIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "three whole matches take far too long under the sanitizers; the match tests play "
                    "shorter ones there";
#endif
    testsupport::TempDataDir data;
    const std::string args = "--quiet --seed 5 --data-dir " + data.path().string();
    Outcome first = Baseball(args);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("seed 5: "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find(" batting "), std::string::npos);
    EXPECT_NE(first.output.find(" pitching "), std::string::npos);
    EXPECT_NE(first.output.find("W: "), std::string::npos);
    Outcome second = Baseball(args);
    EXPECT_EQ(second.output, first.output);
    Outcome other = Baseball("--quiet --seed 6 --data-dir " + data.path().string());
    EXPECT_NE(other.output, first.output);
}

// Played on threads, each match prints what it prints alone, in the order of its seeds; a schedule
// gives each seed its clubs.
TEST(Baseball, MatchesOnThreadsPrintWhatTheyPrintOneByOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "whole matches take far too long under the sanitizers; the match tests play "
                    "shorter ones side by side there";
#endif
    testsupport::TempDataDir data;
    const std::filesystem::path schedule = data.path() / "schedule.txt";
    std::FILE* file = std::fopen(schedule.string().c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("7 1 2\n\n8 2 1\n9 1 2\n", file);
    std::fclose(file);
    const std::string args = "--quiet --log --json --data-dir " + data.path().string();
    Outcome alone = Baseball(args + " --seed 7 --matches 3 --jobs 1 --away 1 --home 2");
    ASSERT_EQ(alone.status, 0) << alone.output;
    Outcome threads = Baseball(args + " --seed 7 --matches 3 --jobs 3 --away 1 --home 2");
    EXPECT_EQ(threads.output, alone.output);

    Outcome scheduled = Baseball(args + " --schedule " + schedule.string() + " --jobs 2");
    ASSERT_EQ(scheduled.status, 0) << scheduled.output;
    Outcome eight = Baseball(args + " --seed 8 --away 2 --home 1");
    // The output holds the warnings too; the JSON starts on a line of its own.
    const auto json = [](const std::string& out) {
        const size_t at = out.rfind("\n{\n");
        return nlohmann::json::parse(at == std::string::npos ? out : out.substr(at + 1), nullptr, false);
    };
    const nlohmann::json all = json(scheduled.output);
    ASSERT_TRUE(all.contains("matches")) << scheduled.output;
    ASSERT_EQ(all["matches"].size(), 3u);
    EXPECT_EQ(all["matches"][1], json(eight.output));
}

TEST(Baseball, AScheduleLineThatIsNoMatchIsNamed) {
    testsupport::TempDataDir data;
    const std::filesystem::path schedule = data.path() / "schedule.txt";
    std::FILE* file = std::fopen(schedule.string().c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("7 1 2\n8 1 Nowhere\n", file);
    std::fclose(file);
    Outcome run = Baseball("--quiet --schedule " + schedule.string() + " --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "baseball: " + schedule.string() +
                              " line 2: expected \"SEED AWAY HOME\" (a seed from 0, two built-in clubs)\n");
}

}  // namespace

namespace {

// The play-by-play says every play in words: each ball put in play ends in a judged result on the
// line after its pitch.
TEST(Baseball, TheLogSaysEachBallInPlayInWords) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    Outcome run = Baseball("--quiet --log --seed 1 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = run.output.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(run.output.substr(at, end - at));
    int inPlay = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].ends_with(": In play")) continue;
        ++inPlay;
        const std::string& play = lines[i + 1];
        EXPECT_TRUE(play.starts_with("  ") && play.size() > 2 &&
                    std::isupper(static_cast<unsigned char>(play[2])))
            << lines[i] << " / " << play;
    }
    EXPECT_GT(inPlay, 10);
    for (const char* words : {" bats", "  0-0 Four-seam fastball, ", ": Called strike", ": Swinging strike",
                              "  Strikeout", "  Ground out ", " out to ", " to 2B"})
        EXPECT_NE(run.output.find(words), std::string::npos) << words;
    // Each pitch with its speed, in the unit the player set.
    EXPECT_TRUE(run.output.find(" mph: ") != std::string::npos ||
                run.output.find(" km/h: ") != std::string::npos);
}

// The results go to stdout and every log line to stderr: a clean match logs nothing by default,
// --quiet keeps it so, and --verbose adds the loading steps without changing the results.
TEST(Baseball, ResultsGoToStdoutAndTheLogToStderr) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "whole matches take far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    const std::string args = "--seed 7 --data-dir " + data.path().string();
    // The shell's subshell keeps the one stream asked for; the run gathers what comes out of it.
    const auto stdoutOf = [](const std::string& a) {
        return Outcome::Of("(" + std::string(BASEBALL_APP) + " " + a + " 2>/dev/null)");
    };
    const auto stderrOf = [](const std::string& a) {
        return Outcome::Of("(" + std::string(BASEBALL_APP) + " " + a + " 2>&1 >/dev/null)");
    };
    Outcome results = stdoutOf(args);
    ASSERT_EQ(results.status, 0);
    EXPECT_EQ(results.output.rfind("seed 7: ", 0), 0u) << results.output.substr(0, 200);
    EXPECT_EQ(stderrOf(args).output, "");
    EXPECT_EQ(stderrOf(args + " --quiet").output, "");
    Outcome verbose = stderrOf(args + " --verbose");
    EXPECT_NE(verbose.output.find("[TBL] Table initialize success! : "), std::string::npos);
    EXPECT_NE(verbose.output.find("[LOAD.N] "), std::string::npos);
    EXPECT_EQ(stdoutOf(args + " --verbose").output, results.output);
}

}  // namespace
