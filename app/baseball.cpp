#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "app/AppData.h"
#include "app/AppScenes.h"
#include "app/BallByBall.h"
#include "app/MatchBoards.h"
#include "app/PlayByPlay.h"
#include "app/ServerMatch.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumName.h"
#include "foundation/NumberText.h"
#include "foundation/SingletonRegistry.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/BoxScoreTally.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchReport.h"
#include "match/situation/GameInfo.h"
#include "model/CardManager.h"
#include "startup/BundleFolder.h"
#include "tables/TableManager.h"
#include "ui/AppMaster.h"

#ifdef BASEBALL_PROFILE_TRAINING
extern "C" void __gcov_dump();
#endif

namespace {

constexpr const char* kUsage =
    "usage: baseball [options]\n"
    "\n"
    "Brings up the game's app root on its built-in content, then plays a nine-inning match between\n"
    "two built-in clubs, the computer on both sides, headless and as fast as the machine allows, and\n"
    "prints the line score and the box score on stdout; every log line goes to stderr. Exits with 1 and one "
    "line on stderr when the content\n"
    "does not load or cannot be played on (the line names the file), when a match does not end or\n"
    "the results cannot be written; with 2 on a bad option (the same club on both sides, too).\n"
    "\n"
    "options:\n"
    "  --seed N           seed of the match (default 1); the same seed plays the same match\n"
    "  --away CLUB        the visiting club, by id or name (default: the first club)\n"
    "  --home CLUB        the home club, by id or name (default: the second club)\n"
    "  --log              print the play-by-play: every pitch and every play in words\n"
    "  --matches N        play N matches (seeds S, S+1, ... from --seed S), then the totals and\n"
    "                     league rates\n"
    "  --schedule FILE    play the matches the file lists, one \"SEED AWAY HOME\" a line (clubs by id\n"
    "                     or name, a name with spaces as it stands or in double quotes; blank lines\n"
    "                     and \"#\" comments aside), in place of --seed, --matches, --away and --home\n"
    "  --jobs J           play the matches on J threads at once (default 1); each seed plays the\n"
    "                     same match on any thread, and the output is the same\n"
    "  --json             print the results as JSON\n"
    "  --server HOST:PORT play one league match against another player through the game server\n"
    "                     whose lobby is at HOST:PORT (make server: localhost:7700), logged in as\n"
    "                     the data folder's guest (a new account the first time), the computer\n"
    "                     deciding this side; the match runs at ten times real time, and two such\n"
    "                     runs play each other. Prints what a local match prints, named by the\n"
    "                     server's match id (\"match N:\") where a local match names its seed, and\n"
    "                     on stderr only warnings and errors unless --verbose\n"
    "  --server-ca FILE   the certificate the server's must chain to (default:\n"
    "                     build/server-data/server-cert.pem, the one make server writes)\n"
    "  --data-dir DIR     persistent data folder (settings, GameLog.txt)\n"
    "  --content-dir DIR  built-in content folder (default: the source tree's content/)\n"
    "  --bundles DIR      take the content from the bundles of DIR (made by make-bundles) first, as a\n"
    "                     patched game does; each bundle's MD5 is checked against DIR/patch.json\n"
    "                     (one thread only: not with --jobs)\n"
    "  --screens DIR      draw the match's boards as it plays: a PNG of the scoreboard after every\n"
    "                     half-inning and of each end screen, in DIR (one match, one thread)\n"
    "  --quiet            print only warnings and errors\n"
    "  --verbose          print the steps of loading and set-up, and the game's debug log, too\n"
    "  --help             this text\n";

struct Options {
    uint32_t seed = 1;
    bool seedGiven = false;
    std::string away;
    std::string home;
    bool log = false;
    int matches = 1;
    std::string schedule;
    int jobs = 1;
    bool json = false;
    bool quiet = false;
    bool verbose = false;
    std::string bundles;
    std::string screens;
    std::string server;
    std::string serverCA = "build/server-data/server-cert.pem";
    std::string dataDir;
};

int BadValue(std::string_view option, std::string_view value, std::string_view expected) {
    std::fprintf(stderr, "baseball: bad value \"%.*s\" for %.*s (%.*s); see --help\n",
                 static_cast<int>(value.size()), value.data(), static_cast<int>(option.size()), option.data(),
                 static_cast<int>(expected.size()), expected.data());
    return 2;
}

// Returns the exit code to stop with, or -1 to run.
int ParseArgs(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takesValue = arg == "--seed" || arg == "--away" || arg == "--home" || arg == "--matches" ||
                                arg == "--schedule" || arg == "--jobs" || arg == "--data-dir" ||
                                arg == "--content-dir" || arg == "--bundles" || arg == "--screens" ||
                                arg == "--server" || arg == "--server-ca";
        if (takesValue && i + 1 >= argc) {
            std::fprintf(stderr, "baseball: %.*s needs a value; see --help\n", static_cast<int>(arg.size()),
                         arg.data());
            return 2;
        }
        const std::string_view v = takesValue ? std::string_view(argv[++i]) : std::string_view();
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--seed") {
            const std::optional<int> n = NumberText::ParseInt(v);
            if (!n || *n < 0) return BadValue(arg, v, "a whole number from 0");
            options.seed = static_cast<uint32_t>(*n);
            options.seedGiven = true;
        } else if (arg == "--matches") {
            const std::optional<int> n = NumberText::ParseInt(v);
            if (!n || *n < 1 || *n > 100000) return BadValue(arg, v, "a whole number from 1 to 100000");
            options.matches = *n;
        } else if (arg == "--jobs") {
            const std::optional<int> n = NumberText::ParseInt(v);
            if (!n || *n < 1 || *n > 256) return BadValue(arg, v, "a whole number from 1 to 256");
            options.jobs = *n;
        } else if (arg == "--schedule") {
            options.schedule = v;
        } else if (arg == "--away") {
            options.away = v;
        } else if (arg == "--home") {
            options.home = v;
        } else if (arg == "--data-dir") {
            options.dataDir = v;
            engine::Application::SetPersistentDataPath(std::string(v));
        } else if (arg == "--bundles") {
            options.bundles = v;
        } else if (arg == "--screens") {
            options.screens = v;
        } else if (arg == "--server") {
            if (!ServerMatch::SplitAddress(std::string(v))) return BadValue(arg, v, "HOST:PORT");
            options.server = v;
        } else if (arg == "--server-ca") {
            options.serverCA = v;
        } else if (arg == "--content-dir") {
            engine::Resources::SetContentRoot(std::string(v));
        } else {
            std::fprintf(stderr, "baseball: unknown option %.*s; see --help\n", static_cast<int>(arg.size()),
                         arg.data());
            return 2;
        }
    }
    return -1;
}

// The club an option names, or the default; 0 (with the line printed) when it names none.
int ChooseClub(std::string_view option, const std::string& value, int fallback) {
    if (value.empty()) return fallback;
    if (int club = Match::HeadlessMatch::FindClub(value)) return club;
    std::string clubs;
    for (int club : Match::HeadlessMatch::Clubs())
        clubs +=
            fmt::format("{}{} {}", clubs.empty() ? "" : ", ", club, Match::HeadlessMatch::ClubName(club));
    BadValue(option, value, "a built-in club: " + clubs);
    return 0;
}

// Totals of many matches and the league's rates.
struct League {
    int games = 0, awayWins = 0, homeWins = 0, ties = 0;
    int PA = 0, AB = 0, R = 0, H = 0, H2 = 0, H3 = 0, HR = 0, BB = 0, SO = 0, pitches = 0;
    int HBP = 0, SF = 0;  // the batting line's walks count the hit batsmen too

    void Add(const Match::MatchReport& report) {
        ++games;
        if (report.away.R > report.home.R)
            ++awayWins;
        else if (report.home.R > report.away.R)
            ++homeWins;
        else
            ++ties;
        for (const Match::MatchReport::Side* side : {&report.away, &report.home}) {
            R += side->R;
            for (const auto& b : side->batters) {
                AB += b.AB, H += b.H, H2 += b.H2, H3 += b.H3, HR += b.HR, BB += b.BB, SO += b.SO;
                PA += b.PA, HBP += b.HBP, SF += b.SF;
            }
            for (const auto& p : side->pitchers) pitches += p.pitches;
        }
    }
    static double Rate(double num, double den) { return den > 0 ? num / den : 0.0; }
    double avg() const { return Rate(H, AB); }
    // Sacrifice bunts count as plate appearances, not in the on-base average.
    double obp() const { return Rate(H + BB, AB + BB + SF); }
    double slg() const { return Rate(H + H2 + 2.0 * H3 + 3.0 * HR, AB); }
    // Per side and game.
    double perTeamGame(int value) const { return Rate(value, 2.0 * games); }

    std::string Text() const {
        return fmt::format(
            "{} matches: away {} wins, home {} wins, {} ties\n"
            "per team and game: {:.2f} runs, {:.2f} hits, {:.2f} home runs, {:.2f} walks, {:.2f} strikeouts, "
            "{:.1f} pitches\n"
            "AVG {:.3f}  OBP {:.3f}  SLG {:.3f}  K% {:.1f}  BB% {:.1f}\n",
            games, awayWins, homeWins, ties, perTeamGame(R), perTeamGame(H), perTeamGame(HR), perTeamGame(BB),
            perTeamGame(SO), perTeamGame(pitches), avg(), obp(), slg(), 100.0 * Rate(SO, PA),
            100.0 * Rate(BB - HBP, PA));
    }
    nlohmann::json Json() const {
        return {{"matches", games},
                {"awayWins", awayWins},
                {"homeWins", homeWins},
                {"ties", ties},
                {"runs", R},
                {"hits", H},
                {"doubles", H2},
                {"triples", H3},
                {"homeRuns", HR},
                {"walks", BB},
                {"strikeOuts", SO},
                {"plateAppearances", PA},
                {"atBats", AB},
                {"pitches", pitches},
                {"AVG", avg()},
                {"OBP", obp()},
                {"SLG", slg()},
                {"runsPerTeamGame", perTeamGame(R)}};
    }
};

void Progress(int done, int total) {
    constexpr int width = 30;
    const int filled = total > 0 ? done * width / total : width;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), done, total);
    if (done == total) std::fputc('\n', stderr);
    std::fflush(stderr);
}

// Where the leak checker runs, a run frees everything before it ends (see Exit).
constexpr bool kLeakCheck = BASEBALL_LEAK_CHECK;

void Stop() {
    AppData::Destroy();
    engine::Engine::Quit();
    SingletonRegistry::DropAll();
}

// The end of a run that played: what a quit owes outside the process is done, but the last match,
// the objects, the app's data and the tables are not freed one by one, as the end of the process frees them
// at once. Where the leak checker runs, everything is freed, so that what it reports is a leak.
int Exit(int code) {
    if (kLeakCheck) {
        Stop();
        return code;
    }
    engine::Engine::QuitKeepingObjects();
    std::fflush(nullptr);
#ifdef BASEBALL_PROFILE_TRAINING
    // The training matches' counts are written at exit, which _Exit passes by.
    __gcov_dump();
#endif
    std::_Exit(code);
}

// A one-match run grows the heap to some 5.8 MB and touches each new page once: a fault apiece, each
// dearer than the page's share of one populating call. So the first 6 MB (what every run uses;
// each page more is paid for and left untouched) are made ready at once, and the heap is kept
// from handing them back: it neither maps large blocks apart (up to the allocator's own ceiling,
// which it would rise to by itself) nor trims its top. A kernel without the call pays the faults as
// before. The leak checker's allocator is its own.
void PrepareHeap() {
    if (kLeakCheck) return;
    constexpr std::size_t kAhead = std::size_t{6} << 20;
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    void* block = std::malloc(kAhead);
    if (!block) return;
    const long page = ::sysconf(_SC_PAGESIZE);
    const auto from =
        (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~static_cast<std::uintptr_t>(page - 1);
    ::madvise(reinterpret_cast<void*>(from), kAhead - page, MADV_POPULATE_WRITE);
    std::free(block);
}

// One match to play: its seed and the two clubs.
struct Fixture {
    uint32_t seed = 1;
    int away = 0;
    int home = 0;
};

// What playing one match gave; not ended with an empty error when it did not build (logged).
struct Played {
    bool ended = false;
    std::string error;
    Match::MatchReport report;
    std::vector<std::string> log;
    // The report as JSON text when the run prints that, made on the match's own thread and
    // indented for its place in the run's output: made after the season, ten thousand of them are
    // a long wait on one thread, and their trees held till then far more memory than their text.
    std::string json;
};

// The JSON printed as the run prints it: a name is text from content, and what is not UTF-8 is
// replaced rather than failing the write.
std::string JsonText(const nlohmann::json& value, int depth) {
    std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // A dumped string escapes its line breaks: every one left starts a line of the layout.
    const std::string indent(2 * static_cast<size_t>(depth), ' ');
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size() - 1) + 1;
        out.append(text, from, end - from);
        if (text[end - 1] == '\n') out += indent;
        from = end;
    }
    return out;
}

// `server`: the match is the league match that server hands over, not the fixture's clubs.
// `leaveStanding`: the run ends after this match, which is not torn down once it has ended (see
// Exit); its observers here are detached from it instead.
Played PlayOne(Match::HeadlessMatch& match, const Fixture& fixture, bool withLog, const std::string& screens,
               ServerMatch* server, bool leaveStanding) {
    Played played;
    if (server ? !server->Start(match, fixture.seed)
               : !match.Start({fixture.seed, fixture.away, fixture.home})) {
        played.error = server ? server->error() : "baseball: the match did not start: " + match.startFault();
        return played;
    }
    std::optional<MatchBoards> boards;
    if (!screens.empty()) {
        boards.emplace(screens);
        if (!boards->Open(*match.gameMgr(), Match::HeadlessMatch::ClubName(fixture.away),
                          Match::HeadlessMatch::ClubName(fixture.home))) {
            played.error =
                "baseball: the match's boards could not be made for --screens; see the errors above";
            match.Stop();
            return played;
        }
    }
    PlayByPlay log;
    if (withLog) log.Attach(*match.gameMgr());
    BallByBall balls;
    balls.Attach(*match.gameMgr());
    Match::BoxScoreTally tally;
    while (match.Step(server ? server->reach() : Match::HeadlessMatch::kFrameLimit) &&
           (server ? server->playFrames(match) : match.frames) < Match::HeadlessMatch::kFrameLimit) {
        if (server && !server->Pace(match)) {
            played.error = server->error();
            match.Stop();
            return played;
        }
        if (withLog) log.Observe();
        balls.Observe();
        tally.Observe(*match.gameMgr());
        if (boards) boards->Observe();
    }
    if (boards && !boards->ok()) {
        played.error = fmt::format("baseball: a picture could not be written to {}", screens);
        match.Stop();
        return played;
    }
    if (!match.isOver()) {
        played.error = fmt::format("baseball: {} did not end within {} frames{} (stuck in {})",
                                   server ? fmt::format("the league match {}", server->matchUID())
                                          : fmt::format("the match of seed {}", fixture.seed),
                                   server ? server->playFrames(match) : match.frames,
                                   server ? " of play" : "", EnumToName(match.gameMgr()->GetGameState()));
        match.Stop();
        return played;
    }
    played.report = Match::MatchReport::Gather(*match.gameMgr(), fixture.seed);
    if (server) played.report.matchUID = server->matchUID();
    balls.Fill(played.report);
    tally.Fill(played.report);
    if (leaveStanding)
        match.gameMgr()->gameInterface->uiDelegaters.DelDelegate("OnTurnResult");
    else
        match.Stop();
    played.ended = true;
    played.log = std::move(log.lines);
    return played;
}

// Plays the fixtures, each thread with its own world and match; the results in fixture order.
// Once one fails no more are started, so those after it may be missing.
class Season {
  public:
    Season(const std::vector<Fixture>& fixtures, bool withLog, bool withJson, std::string screens,
           ServerMatch* server)
        : fixtures(fixtures),
          withLog(withLog),
          withJson(withJson),
          screens(std::move(screens)),
          server(server) {
        results.resize(fixtures.size());
    }

    // One thread plays on `local`, which the run's end may find with its last match standing.
    void Play(int jobs, bool progress, Match::HeadlessMatch& local) {
        if (jobs <= 1 || fixtures.size() <= 1) {
            oneThread = true;
            while (PlayNext(local))
                if (progress) Progress(done, static_cast<int>(fixtures.size()));
            return;
        }
        std::vector<std::thread> threads;
        for (int i = 0; i < jobs && i < static_cast<int>(fixtures.size()); ++i)
            threads.emplace_back([this] {
                {
                    Match::HeadlessMatch match;
                    while (PlayNext(match)) {
                    }
                }
                Match::HeadlessMatch::ReleaseThread();
            });
        for (int shown = 0; progress && shown < static_cast<int>(fixtures.size()) && !failed;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (done != shown) Progress(shown = done, static_cast<int>(fixtures.size()));
        }
        for (std::thread& thread : threads) thread.join();
    }

    std::vector<std::optional<Played>> results;

  private:
    bool PlayNext(Match::HeadlessMatch& match) {
        if (failed) return false;
        const size_t n = next++;
        if (n >= fixtures.size()) return false;
        const bool leaveStanding =
            !kLeakCheck && oneThread && n + 1 == fixtures.size() && !server && screens.empty();
        Played played = PlayOne(match, fixtures[n], withLog, screens, server, leaveStanding);
        if (!played.ended) failed = true;
        if (played.ended && withJson) {
            nlohmann::json json;
            played.report.ToJson(json);
            if (withLog) json["log"] = played.log;
            // Many matches print as the items of the run's list, two levels in.
            played.json = JsonText(json, fixtures.size() > 1 ? 2 : 0);
        }
        results[n] = std::move(played);
        ++done;
        return !failed;
    }

    const std::vector<Fixture>& fixtures;
    const bool withLog;
    const bool withJson;
    const std::string screens;
    ServerMatch* const server;
    std::atomic<size_t> next = 0;
    std::atomic<int> done = 0;
    std::atomic<bool> failed = false;
    bool oneThread = false;
};

// Plays the matches and prints them; the exit code.
int Play(const Options& options, const std::vector<Fixture>& fixtures, Match::HeadlessMatch& local) {
    const bool many = fixtures.size() > 1;
    std::optional<ServerMatch> server;
    if (!options.server.empty()) server.emplace(options.server, options.serverCA);
    Season season(fixtures, options.log, options.json, options.screens, server ? &*server : nullptr);
    season.Play(options.jobs, many && ::isatty(STDERR_FILENO), local);
    League league;
    for (std::optional<Played>& played : season.results) {
        if (!played || !played->ended) {
            if (played && !played->error.empty()) std::fprintf(stderr, "%s\n", played->error.c_str());
            return 1;
        }
        league.Add(played->report);
        if (!options.json && (!many || options.log)) {
            for (const std::string& line : played->log) std::printf("%s\n", line.c_str());
            std::printf("%s\n", played->report.Text().c_str());
        }
    }
    if (options.json && !many) {
        std::printf("%s\n", season.results.front()->json.c_str());
    } else if (options.json) {
        // {"matches": [...], "totals": {...}}, laid out as the whole would dump.
        const char* separator = "{\n  \"matches\": [\n    ";
        for (const std::optional<Played>& played : season.results) {
            std::fputs(separator, stdout);
            std::fwrite(played->json.data(), 1, played->json.size(), stdout);
            separator = ",\n    ";
        }
        std::printf("\n  ],\n  \"totals\": %s\n}\n", JsonText(league.Json(), 1).c_str());
    } else if (many) {
        std::printf("%s", league.Text().c_str());
    }
    return 0;
}

// The words of a schedule line before its comment ("#" on); a double-quoted name is one word.
std::vector<std::string> ScheduleWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && c == '#') {
            break;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

// The two clubs the words name, split where both halves name one (a name may hold spaces); none
// when no split, or more than one, does.
std::optional<std::pair<int, int>> ScheduleClubs(const std::vector<std::string>& words) {
    auto joined = [&](std::size_t from, std::size_t to) {
        std::string text;
        for (std::size_t n = from; n < to; ++n) text += (n > from ? " " : "") + words[n];
        return text;
    };
    std::optional<std::pair<int, int>> clubs;
    for (std::size_t split = 2; split < words.size(); ++split) {
        const int away = Match::HeadlessMatch::FindClub(joined(1, split));
        const int home = Match::HeadlessMatch::FindClub(joined(split, words.size()));
        if (!away || !home) continue;
        if (clubs) return std::nullopt;
        clubs = std::pair{away, home};
    }
    return clubs;
}

// The fixtures of a schedule file, one "SEED AWAY HOME" a line, blank lines and "#" comments
// aside; empty (with the line printed) when the file cannot be read or a line is not one.
std::vector<Fixture> ReadSchedule(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "baseball: cannot read the schedule %s\n", path.c_str());
        return {};
    }
    std::vector<Fixture> fixtures;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::vector<std::string> words = ScheduleWords(line);
        if (words.empty()) continue;
        const std::optional<int> n = NumberText::ParseInt(words[0]);
        const std::optional<std::pair<int, int>> clubs = ScheduleClubs(words);
        if (!n || *n < 0 || !clubs) {
            std::fprintf(stderr,
                         "baseball: %s line %d: expected \"SEED AWAY HOME\" (a seed from 0, two built-in "
                         "clubs)\n",
                         path.c_str(), number);
            return {};
        }
        const auto [a, h] = *clubs;
        if (a == h) {
            std::fprintf(stderr,
                         "baseball: %s line %d: club %d (%s) on both sides; a match needs two clubs\n",
                         path.c_str(), number, a, Match::HeadlessMatch::ClubName(a).c_str());
            return {};
        }
        fixtures.push_back({static_cast<uint32_t>(*n), a, h});
    }
    if (fixtures.empty()) std::fprintf(stderr, "baseball: the schedule %s lists no match\n", path.c_str());
    return fixtures;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseArgs(argc, argv, options); code >= 0) return code;
    if (options.verbose)
        engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
    else if (options.quiet || options.json || !options.server.empty())
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);

    const std::filesystem::path& content = engine::Resources::contentRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(content / "TBL", ec)) {
        std::fprintf(stderr,
                     "baseball: %s holds no game content (no TBL folder of tables); nothing was started\n",
                     content.string().c_str());
        return 1;
    }

    if (!options.server.empty() && (options.matches > 1 || !options.schedule.empty() || options.jobs > 1 ||
                                    !options.screens.empty() || !options.bundles.empty())) {
        std::fprintf(stderr,
                     "baseball: --server plays one match: drop --matches, --schedule, --jobs, --screens and "
                     "--bundles; see --help\n");
        return 2;
    }
    // The server's match is the server's: a seed here would be printed and never played.
    if (!options.server.empty() && options.seedGiven) {
        std::fprintf(stderr,
                     "baseball: --server plays the match the server hands over: drop --seed; see --help\n");
        return 2;
    }
    if (!options.dataDir.empty()) {
        std::error_code made;
        std::filesystem::create_directories(options.dataDir, made);
        if (made || ::access(options.dataDir.c_str(), W_OK | X_OK) != 0) {
            std::fprintf(stderr, "baseball: the data folder %s cannot be written (%s); see --data-dir\n",
                         options.dataDir.c_str(), made ? made.message().c_str() : std::strerror(errno));
            return 2;
        }
    }
    if (!options.screens.empty()) {
        // The pictures are drawn from this thread's world, one match's boards at a time.
        if (options.jobs > 1) {
            std::fprintf(stderr, "baseball: --screens plays on one thread; drop --jobs; see --help\n");
            return 2;
        }
        engine::Screen::SetResolution(1280, 720);
        engine::Screen::SetFramesDrawn(true);
    }
    if (!options.bundles.empty()) {
        // Bundles are registered with the main thread's world; the matches of other threads would
        // read what they load during play from the built-in content instead.
        if (options.jobs > 1) {
            std::fprintf(stderr, "baseball: --bundles plays on one thread; drop --jobs; see --help\n");
            return 2;
        }
        std::string error;
        const int registered = BundleFolder::Register(options.bundles, error);
        if (registered < 0) {
            std::fprintf(stderr, "baseball: the bundles of %s cannot be used: %s; nothing was started\n",
                         options.bundles.c_str(), error.c_str());
            return 1;
        }
        AssetLoader::isPatchMode = [] { return true; };
        engine::Log::Debug("baseball: {0} bundles registered from {1}", registered, options.bundles);
    }

    PrepareHeap();
    AppMaster::appMgr();
    AppMaster::Initialize();
    AppData::Initialize();
    if (const std::vector<std::string>& failed = TableManager::Inst().lstFailed(); !failed.empty()) {
        std::fprintf(stderr,
                     "baseball: %s did not load (%zu of %zu tables failed, from %s); see the errors above\n",
                     TableManager::Inst().firstFailedAsset().c_str(), failed.size(),
                     TableManager::Inst().lstTable().size(), content.string().c_str());
        Stop();
        return 1;
    }
    engine::Log::Debug("baseball: {0} cards built", CardManager::Inst().BuildAll());
    AppScenes::Register();

    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (clubs.size() < 2) {
        std::fprintf(stderr, "baseball: the built-in content has %zu clubs; a match needs two\n",
                     clubs.size());
        Stop();
        return 1;
    }
    std::vector<Fixture> fixtures;
    if (!options.server.empty()) {
        // The server hands over the match and both teams.
        fixtures.push_back({options.seed, 0, 0});
    } else if (!options.schedule.empty()) {
        fixtures = ReadSchedule(options.schedule);
    } else {
        const int away = ChooseClub("--away", options.away, clubs[0]);
        const int home = ChooseClub("--home", options.home, clubs[1]);
        if (away && away == home) {
            std::fprintf(
                stderr,
                "baseball: --away and --home both name club %d (%s); a match needs two clubs; see --help\n",
                away, Match::HeadlessMatch::ClubName(away).c_str());
            Stop();
            return 2;
        }
        for (int n = 0; away && home && n < options.matches; ++n)
            fixtures.push_back({options.seed + static_cast<uint32_t>(n), away, home});
    }
    if (fixtures.empty()) {
        Stop();
        return 2;
    }
    // One match's boards at a time: the pictures of a second would overwrite the first's.
    if (!options.screens.empty() && fixtures.size() > 1) {
        std::fprintf(stderr,
                     "baseball: --screens draws one match, not %zu; drop --matches or list one in the "
                     "schedule; see --help\n",
                     fixtures.size());
        Stop();
        return 2;
    }
    Match::HeadlessMatch match;
    int code = Play(options, fixtures, match);
    // A full disk or a closed pipe shows only when the buffered results are flushed.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "baseball: the results could not be written to standard output (%s)\n",
                     errno ? std::strerror(errno) : "write error");
        code = 1;
    }
    return Exit(code);
}
