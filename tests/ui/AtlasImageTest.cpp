/*
 * Shows an AtlasImage putting named sprites from an atlas onto the Image beside it. SetUp
 * registers a two-sprite atlas and then instantiates a screen with one icon; the tests change the
 * name through the static SetSprite overloads and read the result from the Image. The return value
 * tells whether there was an AtlasImage to work on, not whether the sprite exists.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"
#include "ui/AtlasImage.h"

namespace {

class AtlasImageTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto atlas = std::make_shared<engine::SpriteAtlas>("SpriteAtlas/Common", nullptr);
        // The two sprites differ in size from each other and from the icon's 10 by 10, so a resize
        // can be seen.
        atlas->AddSprite("ICON_G_001", engine::Rect(0, 0, 40, 20));
        atlas->AddSprite("ICON_G_002", engine::Rect(40, 0, 30, 30));
        engine::SpriteAtlas::Register(atlas);
        engine::Resources::AddText("Test/Icon", R"({"name": "Screen", "rect": {},
            "components": [{"type": "Canvas"}],
            "children": [{"name": "Gold", "rect": {"sizeDelta": [10, 10]},
                          "components": [{"type": "Image"},
                                         {"type": "AtlasImage", "atlas": "SpriteAtlas/Common", "spriteName": "ICON_G_001"}]}]})");
        ASSERT_NE(engine::Template::Instantiate("Test/Icon"), nullptr);
        Frames(1);
        gold = engine::GameObject::Find("Screen/Gold");
        ASSERT_NE(gold, nullptr);
    }
    // Null means that the Image shows no sprite. The pointer is borrowed from the Image and is
    // best read afresh after each switch.
    const engine::Sprite* Shown() const {
        const auto& sprite = gold->GetComponent<engine::Image>()->sprite();
        return sprite.get();
    }
    engine::GameObject* gold = nullptr;
};

TEST_F(AtlasImageTest, TheAuthoredSpriteShowsAtStartAndNamesSwitchIt) {
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->name, "ICON_G_001");
    // The last argument, true, also resizes the icon to the sprite, here from 10 by 10 to 30 by
    // 30.
    EXPECT_TRUE(AtlasImage::SetSprite(gold, "ICON_G_002", true));
    EXPECT_EQ(Shown()->name, "ICON_G_002");
    EXPECT_EQ(gold->GetComponent<AtlasImage>()->rectTransform()->sizeDelta(), engine::Vector2(30, 30));
    // An empty name leaves the sprite shown; a name the atlas lacks shows none.
    EXPECT_TRUE(AtlasImage::SetSprite(gold->GetComponent<engine::Image>(), "", false));
    EXPECT_EQ(Shown()->name, "ICON_G_002");
    EXPECT_TRUE(AtlasImage::SetSprite(gold, "NO_SUCH", false));
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AtlasImageTest, TargetsWithoutAnAtlasImageAreRefused) {
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    EXPECT_FALSE(AtlasImage::SetSprite(plain, "ICON_G_001", false));
    // A bare nullptr would fit several pointer overloads, so the casts choose which one is tested.
    EXPECT_FALSE(AtlasImage::SetSprite(static_cast<engine::GameObject*>(nullptr), "ICON_G_001", false));
    EXPECT_FALSE(AtlasImage::SetSprite(static_cast<AtlasImage*>(nullptr), nullptr, "ICON_G_001", false));
}

}  // namespace
