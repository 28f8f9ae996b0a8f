#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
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
    EXPECT_NE(last.find(" did not load ("), std::string::npos) << last;
    EXPECT_NE(last.find(" tables failed, from " + content.path().string() + "); see the errors above"),
              std::string::npos)
        << last;
}

std::string LastLine(const std::string& output) {
    if (output.size() < 2) return output;
    return output.substr(output.rfind('\n', output.size() - 2) + 1);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The shipped content with one file damaged.
struct Damage {
    const char* file;  // under content/
    std::function<std::string(const std::string&)> change;
    const char* line;  // what the last line holds
};

std::string Lines(const std::string& text, int first, int count) {
    std::istringstream in(text);
    std::string line, out;
    for (int n = 0; std::getline(in, line); ++n)
        if (n >= first && n < first + count) out += line + "\n";
    return out;
}

// Content a match needs that is empty, short, of the wrong width or repeated, a park without its
// colliders or layers, a role controller that does not parse, an override of no known clip or
// slot, a player's name with no text: the match does not start, and the last line names the file.
TEST(Baseball, ContentAMatchCannotPlayOnStopsTheStartNamingTheFile) {
    const Damage cases[] = {
        {"TBL/KQ/PlayerBatterStat.txt", [](const std::string&) { return std::string(); },
         "baseball: TBL/KQ/PlayerBatterStat did not load ("},
        {"TBL/Machanism/String.txt", [](const std::string&) { return std::string(); },
         "baseball: TBL/Machanism/String did not load ("},
        {"TBL/Machanism/BallPhysicsConstants.txt", [](const std::string& t) { return Lines(t, 0, 3); },
         "baseball: TBL/Machanism/BallPhysicsConstants did not load ("},
        {"TBL/Machanism/BallPhysicsConstants.txt",
         [](const std::string& t) { return "0.99998\n1e20\n" + Lines(t, 2, 5); },
         "baseball: TBL/Machanism/BallPhysicsConstants did not load ("},
        {"TBL/Machanism/RunnerMotionConstTBL.txt",
         [](const std::string& t) { return t.substr(0, t.find(',', t.size() / 2)) + "\n"; },
         "baseball: TBL/Machanism/RunnerMotionConstTBL did not load ("},
        {"TBL/KQ/AIPlay.txt", [](const std::string& t) { return Lines(t, 0, 1) + t; },
         "baseball: TBL/KQ/AIPlay did not load ("},
        {"TBL/Machanism/AddDefender.txt",
         [](const std::string& t) { return "2147483648\n" + Lines(t, 1, 100); },
         "baseball: TBL/Machanism/AddDefender did not load ("},
        {"TBL/Machanism/DHitCatchMotion_Fence_Play.txt",
         [](const std::string& t) { return "1,9001,1,IsFly,-2147483648\n" + Lines(t, 1, 1000); },
         "baseball: TBL/Machanism/DHitCatchMotion_Fence_Play did not load ("},
        {"Stadium/Regulation.json",
         [](const std::string&) { return std::string(R"({"name": "Park", "objects": []})"); },
         "baseball: the match did not start: Stadium/Regulation: the park has no ground collider"},
        {"Stadium/Regulation.json",
         [](const std::string& t) {
             nlohmann::json park = nlohmann::json::parse(t);
             park["objects"][0].erase("layer");
             return park.dump();
         },
         "baseball: the match did not start: Stadium/Regulation: object \""},
        // One away batter's set alone: every costume names a set "Play_Default", each in its own folder.
        {"Player/Animator/SpecialMotion/P101/Play_Default.json",
         [](const std::string& t) {
             nlohmann::json set = nlohmann::json::parse(t);
             set["components"][0]["clips"] =
                 nlohmann::json::array({{{"targetName", "No_Such_Slot"},
                                         {"clip", "Player/Animator/SpecialMotion/P103/Clips/B_wait_P103"}}});
             return set.dump();
         },
         "baseball: the match did not start: Player/Animator/SpecialMotion/P101/Play_Default: the override "
         "of "
         "\"No_Such_Slot\""},
        {"TBL/KQ/Player.txt",
         [](const std::string& t) {
             std::string damaged = t;
             damaged.replace(damaged.find(",710101,"), 8, ",999999,");
             return damaged;
         },
         "baseball: the match did not start: TBL/KQ/Player: player 101 is named by the text 999999, which no "
         "string table has"},
        {"Layers.txt", [](const std::string&) { return std::string(); },
         "baseball: the match did not start: Layers: no layer is named \"Floor\""},
        {"Player/Animator/InGame/Offense/Animator_OFF.json",
         [](const std::string& t) { return t.substr(0, t.size() / 2); },
         "baseball: the match did not start: Player/Animator/InGame/Offense/Animator_OFF: the offence role "
         "controller does not load"},
    };
    for (const Damage& c : cases) {
        testsupport::TempDataDir data;
        testsupport::TempDataDir content;
        std::filesystem::copy(BASEBALL_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = content.path() / c.file;
        WriteFile(file, c.change(ReadFile(file)));
        Outcome run = Baseball("--quiet --content-dir " + content.path().string() + " --data-dir " +
                               data.path().string());
        EXPECT_EQ(run.status, 1) << c.file << "\n" << run.output;
        EXPECT_EQ(LastLine(run.output).rfind(c.line, 0), 0u) << c.file << "\n" << LastLine(run.output);
    }
}

// Every costume set of the shipped content swapping a clip into a slot neither role controller has.
TEST(Baseball, AnOverrideOfAnUnknownClipStopsTheStart) {
    testsupport::TempDataDir data;
    testsupport::TempDataDir content;
    std::filesystem::copy(BASEBALL_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    const std::string clip = "Player/Animator/SpecialMotion/P103/Clips/B_wait_P103";
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(content.path() / "Player/Animator/SpecialMotion")) {
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Clips") continue;
        nlohmann::json set = nlohmann::json::parse(ReadFile(entry.path()));
        for (auto& component : set["components"])
            if (component["type"] == "CharacterAnimationUnit")
                component["clips"] =
                    nlohmann::json::array({{{"targetName", "No_Such_Slot"}, {"clip", clip}}});
        WriteFile(entry.path(), set.dump());
    }
    Outcome run =
        Baseball("--quiet --content-dir " + content.path().string() + " --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 1) << run.output;
    const std::string last = LastLine(run.output);
    EXPECT_EQ(last.rfind("baseball: the match did not start: Player/Animator/SpecialMotion/", 0), 0u) << last;
    EXPECT_NE(last.find(": the override of \"No_Such_Slot\" names a clip neither role controller has"),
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

TEST(Baseball, TheSameClubOnBothSidesIsABadOption) {
    testsupport::TempDataDir data;
    for (const char* args : {"--home 1 --away 1", "--home 1", "--away harbor\\ gulls --home 1"}) {
        Outcome run = Baseball(std::string("--quiet ") + args + " --data-dir " + data.path().string());
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(LastLine(run.output).rfind("baseball: --away and --home both name club 1 (", 0), 0u)
            << args << "\n"
            << run.output;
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

// Results that cannot be written (a full disk) fail the run with one line.
TEST(Baseball, AResultsWriteThatFailsIsStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    for (const char* format : {"", " --json"}) {
        Outcome run = Outcome::Of("(" + std::string(BASEBALL_APP) + " --quiet" + format + " --data-dir " +
                                  data.path().string() + " > /dev/full)");
        EXPECT_EQ(run.status, 1) << format;
        EXPECT_EQ(
            LastLine(run.output).rfind("baseball: the results could not be written to standard output (", 0),
            0u)
            << format << "\n"
            << LastLine(run.output);
    }
}

// A name of the content that is not UTF-8 is written with a replacement character.
TEST(Baseball, JsonOutputReplacesTextThatIsNotUtf8) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    testsupport::TempDataDir content;
    std::filesystem::copy(BASEBALL_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path file = content.path() / "TBL/Machanism/String.txt";
    std::string text = ReadFile(file);
    // A flipped top bit in the first letter of every text turns it into a lone continuation byte.
    for (size_t at = 0; (at = text.find(',', at)) != std::string::npos && at + 1 < text.size(); ++at)
        if (std::isupper(static_cast<unsigned char>(text[at + 1])))
            text[at + 1] = static_cast<char>(text[at + 1] | 0x80);
    WriteFile(file, text);
    Outcome run =
        Outcome::Of("(" + std::string(BASEBALL_APP) + " --quiet --json --content-dir " +
                    content.path().string() + " --data-dir " + data.path().string() + " 2>/dev/null)");
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(run.output));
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

// A patched game: the content taken from bundles made of the content folders plays the same match;
// bundles made of other content change it, and a bundle that fails its MD5 stops the start.
TEST(Baseball, ContentFromBundlesPlaysTheSameMatchAsTheContentFolder) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "whole matches take far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    testsupport::TempDataDir work;
    const std::string bundles = (work.path() / "bundles").string();
    Outcome made =
        Outcome::Of(std::string(MAKE_BUNDLES) + " --content " + BASEBALL_CONTENT_DIR + " --out " + bundles);
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_FALSE(std::filesystem::exists(work.path() / "bundles" / "bundles" / "font.g"))
        << "the faces are never read from a pack";
    const std::string args = "--quiet --seed 7 --data-dir " + data.path().string();
    Outcome fromFolder = Baseball(args);
    ASSERT_EQ(fromFolder.status, 0) << fromFolder.output;
    Outcome fromBundles = Baseball(args + " --bundles " + bundles);
    ASSERT_EQ(fromBundles.status, 0) << fromBundles.output;
    EXPECT_EQ(fromBundles.output, fromFolder.output);

    const std::filesystem::path other = work.path() / "content";
    std::filesystem::copy(BASEBALL_CONTENT_DIR, other, std::filesystem::copy_options::recursive);
    const std::filesystem::path teams = other / "TBL" / "KQ" / "BasicsTeam.txt";
    std::ifstream in(teams);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    for (size_t at = text.find("Harbor Gulls"); at != std::string::npos; at = text.find("Harbor Gulls"))
        text.replace(at, 12, "Harbor Terns");
    std::ofstream(teams) << text;
    const std::string renamed = (work.path() / "renamed").string();
    ASSERT_EQ(
        Outcome::Of(std::string(MAKE_BUNDLES) + " --content " + other.string() + " --out " + renamed).status,
        0);
    Outcome patched = Baseball(args + " --bundles " + renamed);
    ASSERT_EQ(patched.status, 0) << patched.output;
    EXPECT_NE(patched.output.find("Harbor Terns"), std::string::npos) << patched.output.substr(0, 300);

    std::ofstream(work.path() / "renamed" / "bundles" / "tbl_kq.g", std::ios::app) << "x";
    Outcome corrupt = Baseball(args + " --bundles " + renamed);
    EXPECT_EQ(corrupt.status, 1);
    EXPECT_NE(corrupt.output.find("tbl_kq: "), std::string::npos) << corrupt.output;
    EXPECT_NE(corrupt.output.find("MD5 differs from the manifest; nothing was started"), std::string::npos);
    EXPECT_EQ(Baseball(args + " --jobs 2 --bundles " + bundles).status, 2);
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
    // Each match makes its own text on its thread; the whole is laid out as one dump of it.
    EXPECT_EQ(scheduled.output.substr(scheduled.output.rfind("\n{\n") + 1), all.dump(2) + "\n");
}

// A schedule names its clubs as a person writes them: by a name with its spaces, quoted or not,
// between blank lines and comments; every form plays the match the ids play.
TEST(Baseball, AScheduleNamesClubsWithTheirSpacesBetweenCommentsAndBlankLines) {
    testsupport::TempDataDir data;
    const std::string args = "--quiet --json --data-dir " + data.path().string();
    const std::filesystem::path byIds = data.path() / "ids.txt", byNames = data.path() / "names.txt";
    WriteFile(byIds, "3 1 2\n4 2 1\n");
    Outcome ids = Baseball(args + " --schedule " + byIds.string());
    ASSERT_EQ(ids.status, 0) << ids.output;
    const nlohmann::json played = nlohmann::json::parse(ids.output);
    const std::string first = played["matches"][0]["away"]["club"],
                      second = played["matches"][0]["home"]["club"];
    ASSERT_NE(first.find(' '), std::string::npos) << "a built-in name with a space";
    WriteFile(byNames, "# the two clubs, each at home once\n\n3 " + first + " \"" + second + "\"\n   \n4 \"" +
                           second + "\" " + first + "  # the return match\n");
    Outcome names = Baseball(args + " --schedule " + byNames.string());
    ASSERT_EQ(names.status, 0) << names.output;
    EXPECT_EQ(names.output, ids.output);
}

TEST(Baseball, AScheduleLineThatIsNoMatchIsNamed) {
    testsupport::TempDataDir data;
    const std::filesystem::path schedule = data.path() / "schedule.txt";
    struct Case {
        const char* lines;
        const char* starts;
        const char* ends;
    };
    const Case cases[] = {
        {"7 1 2\n8 1 Nowhere\n", " line 2: expected \"SEED AWAY HOME\"",
         " (a seed from 0, two built-in clubs)\n"},
        {"7 1 2\n8 2 2\n", " line 2: club 2 (", ") on both sides; a match needs two clubs\n"},
    };
    for (const Case& c : cases) {
        std::FILE* file = std::fopen(schedule.string().c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(c.lines, file);
        std::fclose(file);
        Outcome run =
            Baseball("--quiet --schedule " + schedule.string() + " --data-dir " + data.path().string());
        EXPECT_EQ(run.status, 2) << c.lines;
        EXPECT_EQ(run.output.rfind("baseball: " + schedule.string() + c.starts, 0), 0u) << run.output;
        EXPECT_TRUE(run.output.ends_with(c.ends)) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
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
    // Seed 208 has every kind of play the checks below name.
    Outcome run = Baseball("--quiet --log --seed 208 --data-dir " + data.path().string());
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
    for (const char* words :
         {" bats", "  0-0 Four-seam fastball, ", ": Called strike", ": Swinging strike", "  Strikeout",
          "  Ground out ", " out to ", " to 2B", "Sacrifice fly to ", " tags up and scores",
          " tags up and advances to 3B",
          // the runner a double play or a fielder's choice put out, and where
          "  Double play 6-4-3, H. Granger out at 2B\n",
          "  Fielder's choice 6-5, H. Granger out at 3B, C. Sorensen to 2B\n", "  B. Stroud steals 2B\n",
          "Top 1, 0 out, bases empty: ", " on 1B: ", "End of top 1: 0 runs, 2 hits, 2 left on base\n"})
        EXPECT_NE(run.output.find(words), std::string::npos) << words;
    // A runner still going at the third out gets nowhere: the play that ends a half names none.
    // Each half closes with a line of its own before the next one starts.
    const std::regex advance(", [A-Z]\\. [^,]+ (to|advances to) [123]B");
    const std::regex closing("End of (top|bottom) [0-9]+: [0-9]+ runs?, [0-9]+ hits?, [0-9] left on base");
    std::string half;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& next = lines[i + 1];
        if (!next.starts_with("Top ") && !next.starts_with("Bottom ")) continue;
        const std::string nextHalf = next.substr(0, next.find(','));
        if (!half.empty() && nextHalf != half) {
            EXPECT_TRUE(std::regex_match(lines[i], closing)) << lines[i];
            EXPECT_FALSE(std::regex_search(lines[i - 1], advance)) << lines[i - 1];
        }
        half = nextHalf;
    }
    // Each pitch with its speed, in the unit the player set.
    EXPECT_TRUE(run.output.find(" mph: ") != std::string::npos ||
                run.output.find(" km/h: ") != std::string::npos);
}

// Each side's runners left on base in the box score are those its halves' closing lines give, the
// last half's too when the winning run ends it (seed 204 leaves three on base in the ninth).
TEST(Baseball, TheHalvesLeaveOnBaseWhatTheBoxScoreCounts) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    Outcome run = Baseball("--quiet --log --seed 204 --away 4 --home 3 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::regex closing("\nEnd of (top|bottom) ([0-9]+): [^\n]* ([0-9]) left on base\n");
    std::map<std::string, int> left;
    std::string last;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), closing);
         it != std::sregex_iterator(); ++it) {
        left[(*it)[1]] += std::stoi((*it)[3]);
        last = (*it)[0];
    }
    EXPECT_EQ(last, "\nEnd of bottom 9: 1 run, 3 hits, 3 left on base\n");
    const std::regex box("\n  Left on base: ([0-9]+)\n");
    std::vector<int> counted;
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), box);
         it != std::sregex_iterator(); ++it)
        counted.push_back(std::stoi((*it)[1]));
    ASSERT_EQ(counted.size(), 2u) << run.output;
    EXPECT_EQ(counted[0], left["top"]);
    EXPECT_EQ(counted[1], left["bottom"]);
}

// A runner put out on the bases is told with the base and the fielders who made the play: in seed
// 142 the catcher chases a wild pitch and throws out the runner going to third.
TEST(Baseball, AnOutOnTheBasesSaysWhereAndWhoMadeThePlay) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    Outcome run = Baseball("--quiet --log --seed 142 --away 4 --home 3 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(": Ball, Wild pitch\n  J. Jessup out at 3B (2-5), H. Dunmore to 2B\n"),
              std::string::npos)
        << run.output;
}

// The plate appearance that starts with `bats`, its pitches, the line of the play that ended it and
// the next batter's bases: one string, or empty when the match has no such plate appearance.
std::string PlateAppearance(const std::string& output, const std::string& bats) {
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line) && line != bats) {
    }
    if (line != bats) return std::string();
    std::string told = line + "\n";
    // The pitches ("  3-2 Sinker, 148 km/h: Ball four"), then the play.
    while (std::getline(in, line)) {
        told += line + "\n";
        if (!line.starts_with("  ") || line.size() < 3 || !std::isdigit(static_cast<unsigned char>(line[2])))
            break;
    }
    if (std::getline(in, line)) told += line.substr(0, line.find(':'));
    return told;
}

// A walk moves on only the runners the batter forces, one base each, and the log names them and no
// other: in seed 19 the runner on third stays put with first and third taken, and with the bases
// loaded every runner goes one base and the one on third scores.
TEST(Baseball, AWalkNamesOnlyTheRunnersItForces) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    Outcome run = Baseball("--quiet --log --seed 19 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string firstAndThird =
        PlateAppearance(run.output, "Bottom 4, 1 out, R. Kovac on 1B, T. Ferreira on 3B: N. Esposito bats");
    EXPECT_TRUE(
        firstAndThird.ends_with("Ball four\n  Walk, R. Kovac to 2B\n"
                                "Bottom 4, 1 out, N. Esposito on 1B, R. Kovac on 2B, T. Ferreira on 3B"))
        << firstAndThird;
    const std::string loaded = PlateAppearance(
        run.output, "Top 4, 2 out, K. Vance on 1B, I. Stroud on 2B, B. Stroud on 3B: H. Rusk bats");
    EXPECT_TRUE(
        loaded.ends_with("Ball four\n  Walk, B. Stroud scores, I. Stroud to 3B, K. Vance to 2B, 1 run "
                         "scores (Harbor Gulls 2, Ridge Foxes 0)\n"
                         "Top 4, 2 out, H. Rusk on 1B, K. Vance on 2B, I. Stroud on 3B"))
        << loaded;
}

// Ball four that gets away moves the runners on as any wild pitch does; what the walk did not force
// is told as the wild pitch's (seed 56, Ridge Foxes at Valley Comets).
TEST(Baseball, ARunnerWhoScoresOnBallFourThatGetsAwayScoresOnTheWildPitch) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole match takes far too long under the sanitizers";
#endif
    testsupport::TempDataDir data;
    Outcome run = Baseball("--quiet --log --seed 56 --away 2 --home 3 --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string walk =
        PlateAppearance(run.output, "Top 5, 1 out, R. Balogun on 1B, I. Marlow on 3B: C. Halloran bats");
    EXPECT_TRUE(
        walk.ends_with("Ball four, Wild pitch\n  Walk, I. Marlow scores on the wild pitch, R. Balogun to "
                       "2B, 1 run scores (Ridge Foxes 1, Valley Comets 3)\n"
                       "Top 5, 1 out, C. Halloran on 1B, R. Balogun on 2B"))
        << walk;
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
    // The match scene runs the match's load steps a frame at a time.
    EXPECT_NE(verbose.output.find("[LOAD.A] "), std::string::npos);
    EXPECT_EQ(stdoutOf(args + " --verbose").output, results.output);
}

}  // namespace

namespace {

// The boards drawn as a match plays change nothing of the match: its results read as without them.
TEST(Baseball, ScreensDrawTheScoreboardAfterEveryHalfInningAndEachEndScreen) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "two whole matches take far too long under the sanitizers; the boards' tests show "
                    "them on short fixtures";
#endif
    testsupport::TempDataDir data;
    const std::filesystem::path pictures = data.path() / "screens";
    const std::string args = "--seed 1 --data-dir " + data.path().string();
    Outcome plain = Outcome::Of(std::string(BASEBALL_APP) + " " + args + " 2>/dev/null");
    Outcome drawn = Outcome::Of(std::string(BASEBALL_APP) + " " + args + " --screens " + pictures.string() +
                                " 2>/dev/null");
    ASSERT_EQ(drawn.status, 0) << drawn.output;
    EXPECT_EQ(drawn.output, plain.output);
    for (const char* name :
         {"inning-01-top", "inning-01-bottom", "inning-09-top", "end-0-ResultView", "end-4-TotalListReward"})
        EXPECT_GT(std::filesystem::file_size(pictures / (std::string(name) + ".png")), 1000u) << name;
    EXPECT_FALSE(std::filesystem::exists(pictures / "end-1-MatchReward.png"))
        << "a match alone earns no reward";

    Outcome threads = Baseball("--screens " + pictures.string() + " --jobs 2 --matches 2");
    EXPECT_EQ(threads.status, 2);
    Outcome two = Baseball("--quiet --screens " + pictures.string() + " --matches 2 --data-dir " +
                           data.path().string());
    EXPECT_EQ(two.status, 2) << "two matches' pictures would be mixed in one folder";
    EXPECT_EQ(LastLine(two.output),
              "baseball: --screens draws one match, not 2; drop --matches or list one in the schedule; see "
              "--help\n");
}

// A data folder the game cannot keep anything in is refused before anything is played.
TEST(Baseball, ADataFolderThatCannotBeWrittenIsRefused) {
    Outcome run = Baseball("--quiet --data-dir /proc/baseball-data");
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_EQ(
        LastLine(run.output).rfind("baseball: the data folder /proc/baseball-data cannot be written (", 0),
        0u)
        << run.output;
}

}  // namespace

TEST(BaseballServer, AServerRunThatCannotStartSaysWhyInOneLine) {
    testsupport::TempDataDir data;
    const std::string dir = " --quiet --data-dir " + data.path().string();
    struct Case {
        std::string args;
        int status;
        std::string line;
    };
    const Case cases[] = {
        {"--server 127.0.0.1:7700 --jobs 2", 2,
         "baseball: --server plays one match: drop --matches, --schedule, --jobs, --screens and --bundles; "
         "see "
         "--help"},
        {"--server 7700", 2, "baseball: bad value \"7700\" for --server (HOST:PORT); see --help"},
        {"--server localhost", 2, "baseball: bad value \"localhost\" for --server (HOST:PORT); see --help"},
        {"--server 127.0.0.1:99999", 2,
         "baseball: bad value \"127.0.0.1:99999\" for --server (HOST:PORT); see --help"},
        {"--server 127.0.0.1:7700 --seed 3", 2,
         "baseball: --server plays the match the server hands over: drop --seed; see --help"},
        {"--server 127.0.0.1:7700 --server-ca " + (data.path() / "none.pem").string(), 1,
         "baseball: the server's certificate " + (data.path() / "none.pem").string() +
             " cannot be read (see --server-ca)"},
    };
    for (const Case& c : cases) {
        Outcome run = Baseball(c.args + dir);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_EQ(LastLine(run.output), c.line + "\n") << c.args;
    }
}
