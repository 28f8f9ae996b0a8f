#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationClip.h"
#include "engine/templates/Template.h"
#include "startup/AssetLoader.h"
#include "startup/Resource.h"
#include "startup/ResourceCacheManager.h"
#include "startup/SwapAnimationClipInfo.h"
#include "tests/support/World.h"

namespace {

using Zelt::Models::Resource;

bool Logged(const engine::LogCapture& log, const std::string& text) {
    for (const engine::LogLine& line : log.lines())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

class ResourceCacheTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        AssetLoader::UnLoadResc();
        engine::Template::ClearCache();
        Resource::cacheMgr().Clear();
        engine::Resources::AddText("Fixture/Model/A/Body", R"({"name": "Body"})");
        engine::Resources::AddText("Fixture/Model/B/Body", R"({"name": "OtherBody"})");
        engine::Resources::AddText("Fixture/Clips/Swing_Star", R"({"length": 0.9})");
    }
    void TearDown() override {
        Resource::cacheMgr().Clear();
        AssetLoader::UnLoadResc();
        engine::Template::ClearCache();
        WorldTest::TearDown();
    }
};

TEST_F(ResourceCacheTest, AKeyIsLoadedOnceWhateverPathALaterLoadNames) {
    Resource::CacheTable& models = Resource::ModelTable();
    engine::GameObject* first = models.Load<engine::GameObject>("Fixture/Model/A", "Body", true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(models.Load<engine::GameObject>("Fixture/Model/B", "Body", true), first);
    engine::Resources::RemoveText("Fixture/Model/A/Body");
    AssetLoader::UnLoadResc();
    EXPECT_EQ(models.Load<engine::GameObject>("Fixture/Model/A", "Body", true), first);
    EXPECT_EQ(models.Count(), 1);
    EXPECT_EQ(models.Find<engine::GameObject>("Body"), first);
    EXPECT_EQ(models.Find<engine::AnimationClip>("Body"), nullptr);  // stored as another type
    EXPECT_FALSE(models.Add<engine::GameObject>("Body", first, true));
    engine::GameObject* copy = models.Clone("Body");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->name(), "Body");
}

TEST_F(ResourceCacheTest, AMissingAssetIsLoggedAndAbsent) {
    engine::LogCapture log;
    EXPECT_EQ(Resource::ModelTable().Load<engine::GameObject>("Fixture/Model/A", "Nope", true), nullptr);
    EXPECT_TRUE(Logged(log, "[M.RESC][CACHE] resource load failed! : Fixture/Model/A, Nope"));
    EXPECT_FALSE(Resource::ModelTable().ContainsKey("Nope"));
    EXPECT_EQ(Resource::ModelTable().Clone("Nope"), nullptr);
    EXPECT_TRUE(Logged(log, "resource clone failed! : Nope"));
    Resource::cacheMgr().Clear();
    EXPECT_EQ(ResourceCacheManager::FindModel("Body"), nullptr);
}

TEST_F(ResourceCacheTest, ASwapRecordFindsItsClipInTheCacheThenThroughTheLoader) {
    auto cached = std::make_shared<const engine::AnimationClip>("Swing_Star", 1.1f, false);
    Resource::AnimationTable().Add<engine::AnimationClip>("Swing_Star", cached, true);
    SwapAnimationClipInfo fromCache("B_swing", "Swing_Star", "Fixture/Clips");
    EXPECT_EQ(fromCache.swapClip, cached);
    Resource::cacheMgr().Clear();
    SwapAnimationClipInfo loaded("B_swing", "Swing_Star", "Fixture/Clips");
    ASSERT_NE(loaded.swapClip, nullptr);
    EXPECT_FLOAT_EQ(loaded.swapClip->length(), 0.9f);
    SwapAnimationClipInfo unknown("B_swing", "Nothing", "Fixture/Clips");
    EXPECT_EQ(unknown.swapClip, nullptr);
    EXPECT_TRUE(unknown.isValid());
    EXPECT_FALSE(SwapAnimationClipInfo("", "Nothing", "").isValid());
    SwapAnimationClipInfo byClip("B_swing", cached);
    EXPECT_EQ(byClip.swapName, "Swing_Star");
}

}  // namespace
