/*
 * Checks that an exception caught at the edge of a handler is written to the game log and goes no
 * further. The guards pass the caught exception to CrashProcess, which adds the time and the
 * catching method and skips a repeat of the last report. The fixture fixes the clock and uses a
 * temporary data folder, so the log's text can be compared exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>

#include "engine/DeviceClock.h"
#include "engine/Files.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "tests/support/World.h"
#include "ui/AppCrash.h"

namespace {

// A receive handler guarded as the game guards its handlers and per-frame work.
void OnRecvGuarded(const std::function<void()>& handler) {
    // The report names the function that calls CrashProcess, so the catch has to stand in this
    // function; moved into a shared helper, all reports would carry the helper's name.
    try {
        handler();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

// Does the same under another name, so that a test can raise an equal error from a second method.
void OtherGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        AppCrash::CrashProcess(std::current_exception());
    }
}

class AppCrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The last report is kept in static state; without clearing it, a test's first crash could
        // be dropped as a repeat of an earlier test's.
        AppCrash::prevCrash.clear();
        engine::DeviceClock::SetSource(
            [] { return engine::DateTime{638455647025000000}; });  // 2024-03-09 07:05:02.5
    }
    void TearDown() override {
        engine::DeviceClock::SetSource(nullptr);
        AppCrash::prevCrash.clear();
    }
    // A log that was never written reads as an empty string.
    std::string GameLog() const { return engine::Files::ReadAll(dir.path() / "GameLog.txt").value_or(""); }
    // Counts report headers by their fixed time stamp, which works because the clock stands still.
    static int Reports(const std::string& log) {
        int count = 0;
        for (size_t at = log.find("2024-03-09 07:05:02, ["); at != std::string::npos;
             at = log.find("2024-03-09 07:05:02, [", at + 1))
            ++count;
        return count;
    }

    testsupport::TempDataDir dir;
};

TEST_F(AppCrashTest, ACrashInAReceiveHandlerIsAppendedToTheGameLogWithItsTimeAndNotRethrown) {
    engine::LogCapture log;
    EXPECT_NO_THROW(OnRecvGuarded([] { throw std::runtime_error("bad frame"); }));
    const std::string text = GameLog();
    // A search from the end limited to position 0 succeeds only if the log starts with this text.
    EXPECT_EQ(text.rfind("2024-03-09 07:05:02, [bad frame]\n", 0), 0u) << text;
    EXPECT_NE(text.find("OnRecvGuarded"), std::string::npos) << text;
    EXPECT_NE(text.find("( AppCrashTest.cpp:"), std::string::npos) << text;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[bad frame]"));
}

TEST_F(AppCrashTest, TheSameErrorFromTheSameMethodIsReportedOnceInARow) {
    auto fail = [](const char* message) { return [message] { throw std::runtime_error(message); }; };
    OnRecvGuarded(fail("per frame"));
    OnRecvGuarded(fail("per frame"));  // a repeat
    EXPECT_EQ(Reports(GameLog()), 1);
    OtherGuarded(fail("per frame"));   // another method
    OnRecvGuarded(fail("another"));    // another error
    OnRecvGuarded(fail("per frame"));  // no longer the last one
    // Just the last report is remembered. The second call is dropped, while the other method, the
    // other error and the return of the first error each count, which makes 1 + 3 = 4.
    EXPECT_EQ(Reports(GameLog()), 4);
}

TEST_F(AppCrashTest, NothingIsReportedForNoErrorAndAnErrorOfAnyTypeIsReported) {
    AppCrash::CrashProcess(nullptr);
    EXPECT_EQ(GameLog(), "");
    // An int carries no message, so the report falls back to a fixed text.
    EXPECT_NO_THROW(OnRecvGuarded([] { throw 42; }));
    EXPECT_EQ(GameLog().rfind("2024-03-09 07:05:02, [unknown error]\n", 0), 0u) << GameLog();
}

TEST_F(AppCrashTest, TheReportIsTheMessageThenTheCatchingMethodWithItsFileAndLine) {
    // Taken once and passed in, so the expected line number is this line's and not that of the
    // call below.
    const auto where = std::source_location::current();
    const std::string report =
        AppCrash::ErrorLogBuild(std::make_exception_ptr(std::logic_error("broken")), where);
    EXPECT_EQ(report, "[broken]\n" + std::string(where.function_name()) +
                          "( AppCrashTest.cpp:" + std::to_string(where.line()) + ")");
}

TEST_F(AppCrashTest, ALogFileThatCannotBeWrittenDoesNotFailTheCrashPath) {
    std::filesystem::create_directories(dir.path() / "GameLog.txt");  // a folder in the file's place
    engine::LogCapture log;
    EXPECT_NO_THROW(OnRecvGuarded([] { throw std::runtime_error("lost"); }));
    // The error still reaches the engine's log, so the crash is not lost when the file is.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[lost]"));
}

}  // namespace
