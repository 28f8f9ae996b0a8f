#include <gtest/gtest.h>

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
    EXPECT_EQ(outer.lines().size(), 2u);
    EXPECT_FALSE(outer.Contains(engine::LogLevel::Output, "later"));
}

TEST(Resources, AssetNamesAreKeysNotPaths) {
    struct Case {
        const char* name;
        bool asset;
        bool bare;
    };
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
