#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/BallByBall.h"
#include "app/PlayByPlay.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/AppData.h"
#include "foundation/AppMaster.h"
#include "foundation/NumberText.h"
#include "foundation/SingletonRegistry.h"
#include "match/characters/Team.h"
#include "match/core/GameInfo.h"
#include "match/core/GameInterface.h"
#include "match/core/GameManager.h"
#include "match/core/HeadlessMatch.h"
#include "match/core/MatchReport.h"
#include "match/core/Player.h"
#include "model/CardManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kUsage =
    "usage: baseball [options]\n"
    "\n"
    "Brings up the game's app root on its built-in content, then plays a nine-inning match between\n"
    "two built-in clubs, the computer on both sides, headless and as fast as the machine allows, and\n"
    "prints the line score and the box score. Exits with 1 and one line on stderr when the content\n"
    "does not load or cannot be played on (the line names the file), when a match does not end or\n"
    "the results cannot be written; with 2 on a bad option (the same club on both sides, too).\n"
    "\n"
    "options:\n"
    "  --seed N           seed of the match (default 1); the same seed plays the same match\n"
    "  --away CLUB        the visiting club, by id or name (default: the first club)\n"
    "  --home CLUB        the home club, by id or name (default: the second club)\n"
    "  --log              print the play-by-play: every pitch and every play in words\n"
    "  --matches N        play N matches (seeds N, N+1, ...), then the totals and league rates\n"
    "  --json             print the results as JSON\n"
    "  --data-dir DIR     persistent data folder (settings, GameLog.txt)\n"
    "  --content-dir DIR  built-in content folder (default: the source tree's content/)\n"
    "  --quiet            print only warnings and errors\n"
    "  --help             this text\n";

struct Options {
    uint32_t seed = 1;
    std::string away;
    std::string home;
    bool log = false;
    int matches = 1;
    bool json = false;
    bool quiet = false;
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
                                arg == "--data-dir" || arg == "--content-dir";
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
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--seed") {
            const std::optional<int> n = NumberText::ParseInt(v);
            if (!n || *n < 0) return BadValue(arg, v, "a whole number from 0");
            options.seed = static_cast<uint32_t>(*n);
        } else if (arg == "--matches") {
            const std::optional<int> n = NumberText::ParseInt(v);
            if (!n || *n < 1 || *n > 100000) return BadValue(arg, v, "a whole number from 1 to 100000");
            options.matches = *n;
        } else if (arg == "--away") {
            options.away = v;
        } else if (arg == "--home") {
            options.home = v;
        } else if (arg == "--data-dir") {
            engine::Application::SetPersistentDataPath(std::string(v));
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
                PA += b.AB + b.BB;
            }
            for (const auto& p : side->pitchers) pitches += p.pitches;
        }
    }
    static double Rate(double num, double den) { return den > 0 ? num / den : 0.0; }
    double avg() const { return Rate(H, AB); }
    double obp() const { return Rate(H + BB, PA); }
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
            100.0 * Rate(BB, PA));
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

void Stop() {
    AppData::Destroy();
    engine::Engine::Quit();
    SingletonRegistry::DropAll();
}

// Plays the matches and prints them; the exit code.
int Play(const Options& options, int away, int home) {
    Match::HeadlessMatch match;
    League league;
    nlohmann::json reports = nlohmann::json::array();
    const bool progress = options.matches > 1 && ::isatty(STDERR_FILENO);
    for (int n = 0; n < options.matches; ++n) {
        const uint32_t seed = options.seed + static_cast<uint32_t>(n);
        if (!match.Start({seed, away, home})) {
            std::fprintf(stderr, "baseball: the match did not start: %s\n", match.startFault().c_str());
            return 1;
        }
        PlayByPlay log;
        if (options.log) log.Attach(*match.gameMgr());
        BallByBall balls;
        balls.Attach(*match.gameMgr());
        while (match.Step() && match.frames < Match::HeadlessMatch::kFrameLimit) {
            if (options.log) log.Observe();
            balls.Observe();
        }
        if (!match.isOver()) {
            std::fprintf(stderr,
                         "baseball: the match of seed %u did not end within %d frames (stuck in %s)\n", seed,
                         match.frames, std::string(EnumToName(match.gameMgr()->GetGameState())).c_str());
            return 1;
        }
        Match::MatchReport report = Match::MatchReport::Gather(*match.gameMgr(), seed);
        balls.Fill(report);
        match.Stop();
        league.Add(report);
        if (options.json) {
            nlohmann::json one;
            report.ToJson(one);
            if (options.log) one["log"] = log.lines;
            reports.push_back(std::move(one));
        } else if (options.matches == 1 || options.log) {
            for (const std::string& line : log.lines) std::printf("%s\n", line.c_str());
            std::printf("%s\n", report.Text().c_str());
        }
        if (progress) Progress(n + 1, options.matches);
    }
    if (options.json) {
        nlohmann::json out = options.matches == 1 ? reports.front() : nlohmann::json{{"matches", reports}};
        if (options.matches > 1) out["totals"] = league.Json();
        // A name is text from content: what is not UTF-8 is replaced rather than failing the write.
        std::printf("%s\n", out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    } else if (options.matches > 1) {
        std::printf("%s", league.Text().c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseArgs(argc, argv, options); code >= 0) return code;
    if (options.quiet || options.json) engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::Application::SetPlatform(engine::RuntimePlatform::Headless);

    const std::filesystem::path& content = engine::Resources::contentRoot();
    std::error_code ec;
    if (!std::filesystem::is_directory(content / "TBL", ec)) {
        std::fprintf(stderr,
                     "baseball: %s holds no game content (no TBL folder of tables); nothing was started\n",
                     content.string().c_str());
        return 1;
    }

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
    engine::Log::Output("baseball: {0} cards built", CardManager::Inst().BuildAll());

    const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
    if (clubs.size() < 2) {
        std::fprintf(stderr, "baseball: the built-in content has %zu clubs; a match needs two\n",
                     clubs.size());
        Stop();
        return 1;
    }
    const int away = ChooseClub("--away", options.away, clubs[0]);
    const int home = ChooseClub("--home", options.home, clubs[1]);
    if (away && away == home) {
        std::fprintf(
            stderr,
            "baseball: --away and --home both name club %d (%s); a match needs two clubs; see --help\n", away,
            Match::HeadlessMatch::ClubName(away).c_str());
        Stop();
        return 2;
    }
    if (!away || !home) {
        Stop();
        return 2;
    }
    int code = Play(options, away, home);
    // A full disk or a closed pipe shows only when the buffered results are flushed.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "baseball: the results could not be written to standard output (%s)\n",
                     errno ? std::strerror(errno) : "write error");
        code = 1;
    }
    Stop();
    return code;
}
