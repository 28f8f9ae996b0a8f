#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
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
