/*
 * Checks the two logging front ends, Debug and Zelt::Log, through the lines that LogCapture
 * collects from them. Debug passes its text on as it is, at a level fixed by the call, while
 * Zelt::Log puts the time since start and a tag in front. Capturing is separate from the console,
 * whose level decides what reaches stderr.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "foundation/Debug.h"
#include "foundation/Log.h"
#include "tests/support/World.h"

namespace {

using engine::LogLevel;

TEST(DebugLog, EachCallWritesOneLineAtItsLevel) {
    engine::LogCapture log;
    Debug::Log("plain");
    Debug::LogFormat("{0} of {1}", 3, 9);
    Debug::LogWarning("careful");
    Debug::LogWarningFormat("slot {0}", 2);
    Debug::LogError("broken");
    Debug::LogErrorFormat("row {0}", 7);
    // An exception is logged as its message, at the error level.
    Debug::LogException(std::runtime_error("thrown"));
    // An assertion that holds writes nothing, so the nine calls here give eight lines.
    Debug::Assert(true, "holds");
    Debug::Assert(false, "fails");
    const std::vector<engine::LogLine> expected = {
        {LogLevel::Output, "plain"},   {LogLevel::Output, "3 of 9"}, {LogLevel::Warning, "careful"},
        {LogLevel::Warning, "slot 2"}, {LogLevel::Error, "broken"},  {LogLevel::Error, "row 7"},
        {LogLevel::Error, "thrown"},   {LogLevel::Error, "fails"},
    };
    // Stops the test on a wrong count, so the loop below never indexes past the captured lines.
    ASSERT_EQ(log.lines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.lines()[i].level, expected[i].level) << i;
        EXPECT_EQ(log.lines()[i].text, expected[i].text) << i;
    }
}

// A default run's console has none of the debug log; --verbose's has it whole, at its levels.
TEST(DebugLog, TheConsoleShowsItOnlyWithTheDebugLevel) {
    const struct {
        LogLevel console;
        const char* printed;
    } cases[] = {
        {LogLevel::Warning, "[error] the host's\n"},
        {LogLevel::Output, "[error] the host's\n"},
        {LogLevel::Debug, "[warning] careful\n[error] broken\n[error] the host's\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::Log::LevelName(c.console));
        engine::Log::SetConsoleLevel(c.console);
        // Each pass needs its own capture, since reading the captured text also ends it.
        testing::internal::CaptureStderr();
        Debug::LogWarning("careful");
        Debug::LogError("broken");
        engine::Log::Error("the host's");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
    }
    // The console level is shared by the whole process, so it is put back for later tests.
    engine::Log::SetConsoleLevel(LogLevel::Output);
}

TEST(DebugLog, TheDebugBuildFlagIsTheDevelopmentBuild) {
    engine::Application::SetDevelopmentBuild(false);
    EXPECT_FALSE(Debug::isDebugBuild());
    engine::Application::SetDevelopmentBuild(true);
    EXPECT_TRUE(Debug::isDebugBuild());
}

class ZeltLog : public testsupport::WorldTest {};

TEST_F(ZeltLog, LinesCarryTheTimeSinceStartTheTagAndTheText) {
    // Moves the clock so that the printed time is known. The patterns below accept 1.500 to 1.599,
    // which leaves room for a little extra time.
    Seconds(1.5);
    engine::LogCapture log;
    Zelt::Log::Output("[M.GRPC]", "parts of {0} missing", 1001);
    Zelt::Log::Warning("", "no tag");
    Zelt::Log::Error("[Ani.Event]", "({0}) {1}", "Throw", "not found");
    // This call logs at the Output level and puts [InGame] ahead of the caller's tag.
    Zelt::Log::OnIngame("[Team]", "ready");
    ASSERT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Output);
    EXPECT_EQ(log.lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[2].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[3].level, LogLevel::Output);
    EXPECT_TRUE(
        std::regex_match(log.lines()[0].text, std::regex(R"(1\.5\d\d \[M\.GRPC\] parts of 1001 missing)")))
        << log.lines()[0].text;
    EXPECT_TRUE(std::regex_match(log.lines()[1].text, std::regex(R"(1\.5\d\d \[Zelt\] no tag)")));
    EXPECT_TRUE(
        std::regex_match(log.lines()[2].text, std::regex(R"(1\.5\d\d \[Ani\.Event\] \(Throw\) not found)")));
    EXPECT_TRUE(std::regex_match(log.lines()[3].text, std::regex(R"(1\.5\d\d \[InGame\]\[Team\] ready)")));
}

}  // namespace
