/*
 * Runs the game server as a child process and learns from its standard output which ports it took.
 * Start builds the command line from the stored ports, forks, and reads the pipe until the
 * announcement has come or the deadline passes. The announced ports are stored back into the
 * fields, so a later Start asks for the same ones. Kill and Stop differ only in the signal they
 * send; both end in Reap, which clears the pid that running() tests.
 */
#include "tools/walkthrough-server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <vector>

WalkServer::WalkServer(std::filesystem::path program, std::filesystem::path dataDir,
                       std::filesystem::path bundles, int innings)
    : program_(std::move(program)),
      dataDir_(std::move(dataDir)),
      bundles_(std::move(bundles)),
      innings_(innings) {}

WalkServer::~WalkServer() { Stop(); }

bool WalkServer::Start(std::string& error) {
    // A running server is left as it is, so rules set meanwhile take effect only at a Start after
    // Stop or Kill.
    if (running()) return true;
    std::filesystem::create_directories(dataDir_);
    std::vector<std::string> args{program_.string(),
                                  "--data-dir",
                                  dataDir_.string(),
                                  "--host",
                                  "127.0.0.1",
                                  "--lobby-port",
                                  std::to_string(lobbyPort_),
                                  "--match-port",
                                  std::to_string(matchPort_)};
    if (innings_ > 0) {
        args.emplace_back("--innings");
        args.push_back(std::to_string(innings_));
    }
    // The rules follow the fixed options and are passed on verbatim, one argument per element.
    args.insert(args.end(), rules_.begin(), rules_.end());
    if (!bundles_.empty()) {
        for (const char* arg : {"--content", bundles_.c_str(), "--content-port"}) args.emplace_back(arg);
        args.push_back(std::to_string(contentPort_));
    }
    int out[2];
    if (::pipe(out) != 0) {
        error = "no pipe for the server's output";
        return false;
    }
    pid_ = ::fork();
    if (pid_ < 0) {
        error = "the server could not be started (fork)";
        return false;
    }
    if (pid_ == 0) {
        // The server goes with the walk, however the walk ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(out[1], STDOUT_FILENO);
        // Its log lines go to a file beside its data.
        const int log = ::open((dataDir_ / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) ::dup2(log, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        // The pointers borrow the strings in args, which must outlive the execv call; execv also
        // needs the closing null.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        // Reached only when execv fails. The message goes to server.log if that opened, and _exit
        // skips the exit handlers copied from the parent.
        std::fprintf(stderr, "walkthrough: %s cannot be run\n", argv[0]);
        ::_exit(127);
    }
    ::close(out[1]);
    // "baseball-server: lobby N, match M on HOST; trust FILE", then the content root when served.
    const std::regex ports(R"(lobby (\d+), match (\d+))");
    const std::regex root(R"(content root (\S+))");
    std::string text;
    bool portsSeen = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{out[0], POLLIN, 0};
        // The 100 ms limit lets the loop check its deadline even while the server prints nothing.
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        // Zero means the write end is closed, as when the child has exited, so waiting longer is
        // pointless.
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        std::smatch m;
        if (!portsSeen && std::regex_search(text, m, ports)) {
            lobbyPort_ = static_cast<std::uint16_t>(std::stoi(m[1]));
            matchPort_ = static_cast<std::uint16_t>(std::stoi(m[2]));
            portsSeen = true;
        }
        if (portsSeen && bundles_.empty()) break;
        if (portsSeen && std::regex_search(text, m, root)) {
            contentRoot_ = m[1];
            // Takes the digits between a colon and a slash: ":8443/" gives 8443.
            const std::regex port(R"(:(\d+)/)");
            if (std::smatch pm; std::regex_search(contentRoot_, pm, port))
                contentPort_ = static_cast<std::uint16_t>(std::stoi(pm[1]));
            break;
        }
    }
    // Later lines are dropped: the server ignores the closed pipe.
    ::close(out[0]);
    if (portsSeen && (bundles_.empty() || !contentRoot_.empty())) return true;
    error = "the server did not announce its ports in 20 s" + (text.empty() ? std::string() : ": " + text);
    // Also reaps the child, so a failed Start leaves running() false and can be tried again.
    Kill();
    return false;
}

void WalkServer::Kill() {
    if (!running()) return;
    ::kill(pid_, SIGKILL);
    Reap();
}

void WalkServer::Stop() {
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    Reap();
}

// Blocks until the child has exited, then resets the pid so that no later signal goes to a reused
// number.
void WalkServer::Reap() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}
