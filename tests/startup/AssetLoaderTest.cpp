/*
 * Checks that a folder and a name joined by a slash find a built-in text, that the loaded object
 * is remembered until UnLoadResc, and that a missing name or one climbing out with dots gives
 * null.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "foundation/AssetLoader.h"

namespace {

class AssetLoaderTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::Resources::ClearOverrides();
        AssetLoader::UnLoadResc();
    }
};

TEST_F(AssetLoaderTest, LoadsPathSlashNameAndRemembersIt) {
    engine::Resources::AddText("TBL/KQ/Emblem", "1");
    auto first = AssetLoader::LoadAsset("TBL/KQ", "Emblem");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "TBL/KQ/Emblem");
    // The text behind the path changes here, yet the next load returns the old pointer; "2"
    // appears once UnLoadResc has emptied the cache.
    engine::Resources::AddText("TBL/KQ/Emblem", "2");
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "Emblem"), first);
    AssetLoader::UnLoadResc();
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "Emblem")->text, "2");
}

TEST_F(AssetLoaderTest, MissingOrUnsafeNamesGiveNothing) {
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "Nothing"), nullptr);
    EXPECT_EQ(AssetLoader::LoadAsset("TBL/KQ", "../../CMakeLists"), nullptr);
}

}  // namespace
