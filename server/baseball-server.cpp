// baseball-server: the local game server (lobby and match over TLS, accounts in SQLite), a
// development and test stand-in for the game's servers. Runs until SIGINT or SIGTERM.
#include <signal.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "engine/net/TlsStream.h"
#include "net/Config.h"
#include "server/ContentService.h"
#include "server/GameServerHost.h"

namespace {

// The ports, the innings range and the other defaults named in this text are set elsewhere in
// code, so a change there needs one here too.
void PrintUsage(std::FILE* out) {
    std::fputs(
        "usage: baseball-server --data-dir DIR [--host HOST] [--lobby-port N] [--match-port N]\n"
        "                       [--content BUNDLES] [--content-port N] [--innings N]\n"
        "                       [--maintenance on|off] [--minimum-version V] [--season-seconds N]\n"
        "                       [--tutorial-match on|off] [--league-points N] [--store-key-file F]\n"
        "                       [--abandoned-match-seconds N] [--verbose]\n"
        "  the certificate (server-cert.pem) and the accounts (accounts.sqlite) live in DIR;\n"
        "  clients trust DIR/server-cert.pem. Ports default to 7700 and 7701.\n"
        "  --content serves the configuration records and the bundle folder made by make-bundles\n"
        "  over HTTPS (port 7702 by default); --content-port alone serves the records only.\n"
        "  --innings plays its matches over N innings (1 to 12) instead of nine.\n"
        "  --maintenance on refuses every login for maintenance; --minimum-version V refuses the\n"
        "  logins of clients older than V, asking them for the new version (default 1.0.0).\n"
        "  --season-seconds has league seasons last N seconds instead of 28 days, the running one\n"
        "  ending within N seconds.\n"
        "  --tutorial-match on makes new clubs with the tutorial still to play, its match first;\n"
        "  off (the default) makes them with the tutorial done.\n"
        "  --league-points has new clubs start their league with N points instead of the league\n"
        "  table's.\n"
        "  --store-key-file reads the key the platform's test store signs its receipts with from\n"
        "  F (its first line); without it no store purchase is taken.\n"
        "  --abandoned-match-seconds forgets a match not ended once neither player has been\n"
        "  connected to it for N seconds (600 by default); a player back before then plays on.\n"
        "  --verbose logs the server's course too (each connection made and ended), not only what\n"
        "  goes wrong.\n",
        out);
}

// Returns the exit code for main to pass on: 2 for a bad command line, apart from the 1 of a
// server that could not start.
int Usage(const char* why) {
    std::fprintf(stderr, "baseball-server: %s\n", why);
    PrintUsage(stderr);
    return 2;
}

// The whole text must be a number from 0 to 65535: "7700" passes, while "77x", "-1", an empty text
// and 70000 fail. `port` keeps its old value on failure.
bool ParsePort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

// The first line of the file; false when it cannot be read or is empty.
bool ReadKey(std::string_view path, std::string& key) {
    std::ifstream file{std::string(path)};
    // Only the first line counts, without its newline; a file that starts with an empty line is
    // refused as well.
    return std::getline(file, key) && !key.empty();
}

// The number is stored before its range is checked, so "0" sets `count` to 0 and still returns
// false. Callers must not go on with the value after a failure.
bool ParseCount(std::string_view text, int& count) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
    return ec == std::errc() && end == text.data() + text.size() && count >= 1;
}

bool ParseInnings(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 12) return false;
    // Unlike the other options, the innings go straight into the global Config and are not part of
    // the host's options.
    Config::OnGameMaxInning(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    GameServerHost::Options hosted;
    // A reference into `hosted`, so what is set through it reaches the host with the rest.
    GameServer::Options& options = hosted.server;
    options.lobbyPort = 7700;
    options.matchPort = 7701;
    ContentService::Options content;
    content.port = 7702;
    bool serveContent = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs("baseball-server: the local game server\n", stdout);
            PrintUsage(stdout);
            return 0;
        }
        // Options that take no value must be handled before the check below, which demands a
        // following argument and consumes it.
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (i + 1 >= argc) return Usage("an option without its value");
        std::string_view value = argv[++i];
        // The conditions of this chain do the parsing, so a matching name with a bad value does
        // not enter its branch but falls on through. "--maintenance maybe" thus arrives at the
        // last condition, which is true for whatever no branch took, and ends in the usage text.
        // The two ports and the innings are parsed in that last condition itself, which is false
        // when they are good, so the loop simply goes on.
        if (arg == "--data-dir")
            options.dataDir = value;
        else if (arg == "--host")
            options.host = value;
        else if (arg == "--content" || (arg == "--content-port" && ParsePort(value, content.port))) {
            // For --content-port the condition has already stored the port. Either option alone
            // turns the content service on.
            if (arg == "--content") content.bundles = value;
            serveContent = true;
        } else if (arg == "--season-seconds" && ParseCount(value, hosted.seasonSeconds)) {
            // Nothing is left to do, as ParseCount wrote the value into `hosted` directly.
            continue;
        } else if (arg == "--league-points" && ParseCount(value, hosted.leaguePoints)) {
            continue;
        } else if (int seconds = 0; arg == "--abandoned-match-seconds" && ParseCount(value, seconds)) {
            // Parsed into a plain int first, because ParseCount cannot write to a duration.
            hosted.abandonTimeout = std::chrono::seconds(seconds);
        } else if (arg == "--store-key-file") {
            if (!ReadKey(value, hosted.storeKey))
                return Usage("a store key file that cannot be read or is empty");
        } else if (arg == "--tutorial-match" && (value == "on" || value == "off")) {
            hosted.tutorialMatch = value == "on";
        } else if (arg == "--minimum-version") {
            hosted.rules.minimumVersion = value;
        } else if (arg == "--maintenance" && (value == "on" || value == "off")) {
            hosted.rules.maintenance = value == "on";
        } else if (arg == "--lobby-port"   ? !ParsePort(value, options.lobbyPort)
                   : arg == "--match-port" ? !ParsePort(value, options.matchPort)
                   : arg == "--innings"    ? !ParseInnings(value)
                                           : true)
            return Usage(("a bad option or port: " + std::string(arg) + " " + std::string(value)).c_str());
    }
    // Checked after the loop, so the options may come in any order.
    if (options.dataDir.empty()) return Usage("--data-dir is needed");

    // The signals are taken by sigwait below, not by a handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must happen before the host starts: new threads inherit the mask of the thread that makes
    // them. A thread with these signals unblocked could receive one, and its default action would
    // end the process without the stops below. sigwait also needs them blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    engine::TlsStream::IgnorePipeSignal();

    GameServerHost host(hosted);
    GameServer& server = host.server();
    std::string error;
    if (!host.Start(error)) {
        std::fprintf(stderr, "baseball-server: %s\n", error.c_str());
        return 1;
    }
    // The service takes its options at construction, so they are completed first. The lobby port
    // is asked of the server after its start rather than copied from the command line.
    content.host = options.host;
    content.dataDir = options.dataDir;
    content.records = engine::Resources::contentRoot();
    content.lobbyPort = server.lobbyPort();
    ContentService contentService(content);
    // The service is constructed either way but started only on request.
    if (serveContent && !contentService.Start(error)) {
        std::fprintf(stderr, "baseball-server: %s\n", error.c_str());
        // The host is already running at this point and has to be stopped before leaving.
        host.Stop();
        return 1;
    }
    std::fprintf(stdout, "baseball-server: lobby %u, match %u on %s; trust %s\n", server.lobbyPort(),
                 server.matchPort(), options.host.c_str(), server.certificateFile().c_str());
    if (serveContent)
        std::fprintf(stdout, "baseball-server: content root %s\n", contentService.root().c_str());
    // Output to a pipe or file is buffered in full, and main is about to block; without the flush
    // a program waiting for these lines would not see them until the server ends.
    std::fflush(stdout);
    int received = 0;
    // Main sleeps here for the server's whole run, until SIGINT or SIGTERM arrives; which of them
    // came makes no difference.
    sigwait(&stopSignals, &received);
    // Stops in the reverse order of the start. This call is also made when the content service was
    // never started.
    contentService.Stop();
    host.Stop();
    return 0;
}
