/*
 * Hosts a GameServer inside the test process and collects its log. The constructor picks a data
 * folder and Restart keeps it, both going through Start, which registers the handlers before the
 * server runs. Log lines pile up across restarts under logMutex_, so Logged also finds lines of an
 * earlier server.
 */
#include "tests/support/LocalServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace testsupport {

LocalServer::LocalServer(const std::function<void(GameServer&)>& setup) {
    static std::atomic<int> counter{0};
    // The process id separates parallel test runs and the counter separates servers within one,
    // such as baseball-server-4321-0 and baseball-server-4321-1.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("baseball-server-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    Start(setup);
}

void LocalServer::Restart(const std::function<void(GameServer&)>& setup) {
    // The old server goes first because both use the same folder; references taken from server()
    // end with it.
    server_.reset();
    Start(setup);
}

void LocalServer::Start(const std::function<void(GameServer&)>& setup) {
    GameServer::Options options;
    options.dataDir = dataDir_;
    // Kept, not printed: the tests read the server's course too.
    options.verbose = true;
    options.log = [this](std::string_view line) {
        std::lock_guard lock(logMutex_);
        lines_.emplace_back(line);
    };
    server_ = std::make_unique<GameServer>(options);
    if (setup) setup(*server_);
    std::string error;
    running_ = server_->Start(error);
    EXPECT_TRUE(running_) << "the local server did not start: " << error;
}

LocalServer::~LocalServer() {
    // Stopped before its folder is deleted. The error code keeps a failed delete from throwing out
    // of the destructor.
    server_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

bool LocalServer::Logged(std::string_view text) const {
    std::lock_guard lock(logMutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> LocalServer::lines() const {
    std::lock_guard lock(logMutex_);
    return lines_;
}

}  // namespace testsupport
