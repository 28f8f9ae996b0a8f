/*
 * Checks who gets to see a log line, when its arguments are formatted, and which names the
 * resource loader accepts. LogCapture objects collect lines while they are in scope, and an
 * argument that counts its own formatting shows whether a debug line was built at all. Sink,
 * console level and text overrides outlast a single call, so the tests put them back.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Resources.h"

namespace {

TEST(Log, CaptureSeesEveryLevelAndNests) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Log::Error("[TBL] {0} : data({1}) is not exists!", "EmblemTBL(3)", 7);
        EXPECT_TRUE(inner.Contains(engine::LogLevel::Error, "EmblemTBL(3) : data(7)"));
    }
    engine::Log::Warning("later");
    // The inner capture does not swallow its line: outer holds the error and the warning.
    EXPECT_EQ(outer.lines().size(), 2u);
    EXPECT_FALSE(outer.Contains(engine::LogLevel::Output, "later"));
}

// Counts how often a debug line's argument is formatted.
struct Formatted {
    // Points at the test's counter, which must outlive the log call.
    int* count;
};

}  // namespace

// A specialization has to stand in a namespace enclosing fmt's, so the unnamed namespace is closed
// before it and opened again after.
template <>
struct fmt::formatter<Formatted> : fmt::formatter<int> {
    auto format(const Formatted& f, fmt::format_context& ctx) const {
        // Counts first and prints the new count, so the number in a line tells how many times
        // formatting has happened.
        return fmt::formatter<int>::format(++*f.count, ctx);
    }
};

namespace {

TEST(Log, DebugLinesAreFormattedOnlyForSomeoneWhoReadsThem) {
    int count = 0;
    testing::internal::CaptureStderr();
    engine::Log::Debug("unread {0}", Formatted{&count});
    EXPECT_EQ(count, 0);
    {
        engine::LogCapture capture;
        engine::Log::Debug("captured {0}", Formatted{&count});
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Debug, "captured 1"));
    }
    std::vector<std::string> sunk;
    engine::Log::SetSink([&sunk](engine::LogLevel, std::string_view line) { sunk.emplace_back(line); });
    engine::Log::Debug("sunk {0}", Formatted{&count});
    // The sink holds a reference to the local sunk, so it must be removed before the test returns.
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(sunk, std::vector<std::string>{"sunk 2"});
    engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
    engine::Log::Debug("printed {0}", Formatted{&count});
    engine::Log::SetConsoleLevel(engine::LogLevel::Output);
    engine::Log::Debug("unread again {0}", Formatted{&count});
    // Just the line logged at console level Debug got here; the captured and the sunk one did not.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "printed 3\n");
    EXPECT_EQ(count, 3);
}

TEST(Resources, AssetNamesAreKeysNotPaths) {
    struct Case {
        const char* name;
        bool asset;
        bool bare;
    };
    // Both accepted names are slash-separated parts without empty, "." or ".." ones; a bare name
    // has a single part.
    const Case cases[] = {
        {"TBL/KQ/Emblem", true, false},
        {"Emblem", true, true},
        {"", false, false},
        {"../etc/passwd", false, false},
        {"/abs", false, false},
        {"a//b", false, false},
        {"a/./b", false, false},
        {"a\\b", false, false},
        {"C:x", false, false},
        {"a/", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Resources::IsAssetName(c.name), c.asset) << c.name;
        EXPECT_EQ(engine::Resources::IsBareName(c.name), c.bare) << c.name;
    }
}

TEST(Resources, OverridesShadowFilesAndBadNamesLoadNothing) {
    engine::Resources::AddText("Test/Thing", "abc");
    EXPECT_EQ(engine::Resources::LoadText("Test/Thing").value_or(""), "abc");
    engine::Resources::RemoveText("Test/Thing");
    EXPECT_FALSE(engine::Resources::LoadText("Test/Thing").has_value());
    engine::LogCapture log;
    EXPECT_FALSE(engine::Resources::LoadText("../CMakeLists").has_value());
    EXPECT_TRUE(log.Contains("refused asset name"));
}

}  // namespace
