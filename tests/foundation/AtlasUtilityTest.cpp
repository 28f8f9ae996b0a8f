/*
 * Checks how sprites are fetched by atlas and name and shown on an image. An atlas passes through
 * two caches, the engine's and the utility's own dicAtlas, and SetSprite puts one of its sprites
 * on an image that carries an AtlasImage.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/Utility.h"
#include "tests/support/World.h"
#include "ui/AtlasImage.h"
#include "ui/AtlasUtility.h"

using Manage::Atlas::AtlasType;
using Manage::Atlas::Utility;

namespace {

class AtlasUtilityTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        WorldTest::TearDown();
    }
    // Both caches are static and must be emptied together; an atlas left in either could satisfy a
    // load that a test expects to fail.
    static void Reset() {
        Utility::dicAtlas.clear();
        engine::SpriteAtlas::ClearCache();
    }
    static void RegisterCommon() {
        // The path ends in the name that the Common type stands for, so lookups by type and by the
        // string reach this same atlas.
        auto atlas = std::make_shared<engine::SpriteAtlas>("SpriteAtlas/Common", nullptr);
        atlas->AddSprite("Icon", engine::Rect(0, 0, 40, 20));
        engine::SpriteAtlas::Register(atlas);
    }
    static engine::Image* MakeImage(bool withAtlasImage) {
        auto* o = engine::GameObject::Create<engine::RectTransform>("Image");
        auto* image = o->AddComponent<engine::Image>();
        if (withAtlasImage) o->AddComponent<AtlasImage>();
        return image;
    }
};

TEST_F(AtlasUtilityTest, AFailedLoadIsNotKeptAndTheNextCallTriesAgain) {
    engine::LogCapture log;
    EXPECT_EQ(Utility::GetAtlas(AtlasType::Common), nullptr);
    // A stored null would block the retry below, so a failure must leave no entry.
    EXPECT_TRUE(Utility::dicAtlas.empty());
    RegisterCommon();
    auto atlas = Utility::GetAtlas(AtlasType::Common);
    ASSERT_NE(atlas, nullptr);
    // With the engine's cache emptied, the atlas can come only from dicAtlas. It was stored by
    // type and is found by name, so both forms share one entry.
    engine::SpriteAtlas::ClearCache();
    EXPECT_EQ(Utility::GetAtlas("Common"), atlas);
}

TEST_F(AtlasUtilityTest, SetSpriteShowsTheSpriteAtNativeSize) {
    RegisterCommon();
    engine::Image* image = MakeImage(true);
    EXPECT_EQ(Utility::SetSprite(image, AtlasType::Common, "Icon"), image);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "Icon");
    // The rectangle takes the sprite's own 40 by 20, replacing the size it had.
    EXPECT_EQ(image->rectTransform()->sizeDelta(), engine::Vector2(40, 20));
}

TEST_F(AtlasUtilityTest, AnImageWithoutAtlasImageIsLeftAlone) {
    RegisterCommon();
    engine::Image* image = MakeImage(false);
    // Null tells the caller that nothing was set; a null image gives the same answer instead of
    // failing.
    EXPECT_EQ(Utility::SetSprite(image, AtlasType::Common, "Icon"), nullptr);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(Utility::SetSprite(nullptr, "Common", "Icon"), nullptr);
}

}  // namespace
