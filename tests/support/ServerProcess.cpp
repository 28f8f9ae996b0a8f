/*
 * Starts the server as a child process, learns its lobby port from the first line it prints, and
 * later stops and reaps it. The constructor blocks on that line, so a caller can connect as soon
 * as running() is true. Standard error goes to a log file that stays readable after the stop.
 */
#include "tests/support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

constexpr const char* kLogFile = "server-log.txt";

}  // namespace

ServerProcess::ServerProcess(const std::string& program, const std::filesystem::path& dataDir,
                             const std::vector<std::string>& args)
    : dataDir(dataDir) {
    // Port 0 lets the system pick free ports, so servers run side by side do not clash.
    std::vector<std::string> words{program,        "--data-dir", dataDir.string(), "--lobby-port", "0",
                                   "--match-port", "0"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the spawn.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string log = (dataDir / kLogFile).string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        // Back to -1, so that Stop does not signal or wait for a process that never started.
        pid = -1;
        ::close(out[0]);
        return;
    }
    // Its first line names the ports: "baseball-server: lobby N, match M on HOST; trust FILE".
    FILE* lines = ::fdopen(out[0], "r");
    char line[512];
    unsigned lobby = 0, match = 0;
    // When the line is absent or does not match, the port stays 0 and running() is false, but pid
    // is kept so Stop still ends the child.
    if (lines && std::fgets(line, sizeof line, lines) &&
        std::sscanf(line, "baseball-server: lobby %u, match %u", &lobby, &match) == 2)
        lobbyPort_ = static_cast<std::uint16_t>(lobby);
    if (lines) std::fclose(lines);
}

ServerProcess::~ServerProcess() { Stop(); }

int ServerProcess::Stop() {
    if (pid <= 0) return -1;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Makes a second Stop, such as the destructor's, return -1 at once.
    pid = -1;
    lobbyPort_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::log() const {
    std::ifstream in(dataDir / kLogFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testsupport
