#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/World.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

// Runs the game program with the arguments, its stderr and stdout gathered.
Outcome Baseball(const std::string& args) {
    Outcome run;
    FILE* pipe = ::popen((std::string(BASEBALL_APP) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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

TEST(Baseball, TheBuiltInContentStartsAndStepsCleanly) {
    testsupport::TempDataDir data;
    Outcome run = Baseball("--quiet --frames 2 --data-dir " + data.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
