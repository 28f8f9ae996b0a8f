/*
 * Checks how a card turns into pictures and text: the image names built by Card::Utility, the base
 * card widget and the bar card of the lists. The bar tests register the JSON layout as a text
 * resource, instantiate it, run one frame and then look the objects up by path. Apply gives a
 * widget its card and draws it, Adjust swaps the card of a widget that already has one, and a tap
 * travels from the Button to OnClickCard and on to onClickBase. Players come from the
 * application's tables through PlayerFactory, so the expected names depend on those rows.
 */
#include <gtest/gtest.h>

#include "app/AppTables.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "tables/PlayerData.h"
#include "tests/ui/UiFixture.h"
#include "ui/AtlasImage.h"
#include "ui/CardUtility.h"
#include "ui/PlayerBarCard.h"
#include "ui/UITexture.h"

namespace {

using testsupport::Pointer;

constexpr int kRusk = 101;   // a Rare batter (kind 2)
constexpr int kQuill = 103;  // a batter with a second costume, icon ICON_P103_02
constexpr int kOsei = 151;   // a Star pitcher (kind 3)

// A bar card as the lineup lists author it: the face on a child, the selection frame and the
// swap marks beside it.
constexpr const char* kBarCard = R"({"name": "Screen", "rect": {},
  "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
  "children": [{"name": "Bar", "rect": {"sizeDelta": [320, 80]},
    "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Bar", "method": "OnClickCard"}]},
                   {"type": "PlayerBarCard", "playerBaseUI": "Bar/Face", "sprite_Raycast": "Bar",
                    "selectGroup": "Bar/Select", "sprite_Dest": "Bar/Dest", "sprite_Src": "Bar/Src"}],
    "children": [
      {"name": "Face", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
       "components": [{"type": "PlayerBaseUI",
         "levelBase": {"label_Level": "Bar/Face/Level"},
         "levelUpBase": {"gaugeGroup": [{"gaugeGroup": "Bar/Face/Tokens", "label_Count": "Bar/Face/Tokens",
                                         "slider_Gauge": "Bar/Face/Gauge"}]},
         "positionBase": {"sprite_PositionType": "Bar/Face/Icon"},
         "characterBase": {"texture_Character": "Bar/Face/Picture", "label_Name": "Bar/Face/Name"},
         "gradeBase": {"sprite_GradeBG": "Bar/Face/Grade"}}],
       "children": [
         {"name": "Grade", "rect": {}, "components": [{"type": "Image", "raycastTarget": false},
                                                      {"type": "AtlasImage", "atlas": "PlayerCard"}]},
         {"name": "Icon", "rect": {}, "components": [{"type": "Image", "raycastTarget": false},
                                                     {"type": "AtlasImage", "atlas": "PlayerCard"}]},
         {"name": "Picture", "rect": {}, "components": [{"type": "UITexture", "raycastTarget": false}]},
         {"name": "Name", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]},
         {"name": "Level", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]},
         {"name": "Tokens", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]},
         {"name": "Gauge", "rect": {}, "components": [{"type": "Slider"}]}]},
      {"name": "Select", "rect": {}, "components": []},
      {"name": "Dest", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]},
      {"name": "Src", "rect": {}, "components": []}]}]})";

class PlayerCardWidgetTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // This class has no TearDown that drops the tables, so they can still be loaded from an
        // earlier test; the check avoids loading them twice.
        if (!AppTables::isValid()) AppTables::Initialize();
    }
};

TEST_F(PlayerCardWidgetTest, CardImagesAreNamedByKindPositionAndCostume) {
    auto batter = PlayerFactory::BuildPlayerBase(kRusk);
    auto pitcher = PlayerFactory::BuildPlayerBase(kOsei);
    EXPECT_EQ(Card::Utility::GetPositionImgName(*batter, CardSize::Large), "BATTER_ICON");
    EXPECT_EQ(Card::Utility::GetPositionImgName(*pitcher, CardSize::Small), "PITCHER_ICON");
    // The size picks the middle part (S, L or BAR) and the kind gives the two digits: kind 2
    // becomes 02.
    EXPECT_EQ(Card::Utility::GetGradeImgName(*batter, CardSize::Small), "CARD_S_02");
    EXPECT_EQ(Card::Utility::GetGradeImgName(*batter, CardSize::Large), "CARD_L_02");
    EXPECT_EQ(Card::Utility::GetGradeImgName(*pitcher->playerData, CardSize::Bar), "CARD_BAR_03");
    EXPECT_EQ(Card::Utility::GetLevelIconName(*batter), "LEVEL_ICON_02");
    EXPECT_EQ(Card::Utility::GetLevelIconName(*pitcher->playerData), "LEVEL_ICON_03");
    // The name is the icon of the costume, ICON_P103_02, with PLAYER_ in front and a size ending
    // behind it: _LIST, _S or _L.
    EXPECT_EQ(Card::Utility::GetCharacterImgName(kQuill, CardSize::Bar, 2), "PLAYER_ICON_P103_02_LIST");
    EXPECT_EQ(Card::Utility::GetCharacterImgName(kQuill, CardSize::Small, 1), "PLAYER_ICON_P103_01_S");
    EXPECT_EQ(Card::Utility::GetCharacterImgName(kQuill, CardSize::Large, 1), "PLAYER_ICON_P103_01_L");

    // A definition made by hand with a kind that has no images. The answer is an empty string, so
    // callers must be ready for a name that matches no sprite.
    PlayerData unknownKind;
    unknownKind.kind = 99;
    EXPECT_EQ(Card::Utility::GetGradeImgName(unknownKind, CardSize::Small), "");
    EXPECT_EQ(Card::Utility::GetLevelIconName(unknownKind), "");
    // Player 103 has no costume 9, so there is no icon to build a name from.
    EXPECT_EQ(Card::Utility::GetCharacterImgName(kQuill, CardSize::Bar, 9), "");
}

TEST_F(PlayerCardWidgetTest, TheCharacterPictureComesFromThePlayerTextures) {
    // The object is made in code with a RectTransform, so the element is tested without a screen
    // around it.
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Picture");
    auto* texture = go->AddComponent<Zelt::UI::UITexture>();
    Card::Utility::SetCharacterImg(texture, CardSize::Large, kQuill, 2);
    ASSERT_NE(texture->texture(), nullptr);
    EXPECT_EQ(texture->texture()->name(), "Texture/Player/PLAYER_ICON_P103_02_L");
    // A costume without picture clears the element rather than keep another player's.
    Card::Utility::SetCharacterImg(texture, CardSize::Large, kQuill, 9);
    EXPECT_EQ(texture->texture(), nullptr);
    // A null element has to be accepted; there is nothing to assert, and getting past the call is
    // the check.
    Card::Utility::SetCharacterImg(nullptr, CardSize::Large, kQuill, 2);
}

TEST_F(PlayerCardWidgetTest, TheBaseCardKeepsTheCardItIsGiven) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Card");
    auto* card = go->AddComponent<PlayerCardUI>();
    // Before the first Apply there is no card to replace, so Adjust returns false and leaves
    // playerBase null. After it the same call succeeds and swaps the card.
    EXPECT_FALSE(card->Adjust(kRusk));
    EXPECT_EQ(card->playerBase, nullptr);
    card->Apply(kRusk);
    ASSERT_NE(card->playerBase, nullptr);
    EXPECT_EQ(card->playerBase->playerTID(), kRusk);
    EXPECT_TRUE(card->Adjust(kOsei));
    EXPECT_EQ(card->playerBase->playerTID(), kOsei);
    // An unknown id gives null, not an empty card.
    EXPECT_EQ(PlayerCardUI::GetPlayerBase(999999), nullptr);
}

TEST_F(PlayerCardWidgetTest, TheBarCardDrawsTheFaceInBarSize) {
    // AddText files the JSON under a resource path, and Instantiate builds the screen from that
    // same path, so the two strings must match.
    engine::Resources::AddText("Test/BarCard", kBarCard);
    ASSERT_NE(engine::Template::Instantiate("Test/BarCard"), nullptr);
    Frames(1);
    auto* bar = Object("Screen/Bar")->GetComponent<PlayerBarCard>();
    // Both helpers look the object up again on each call and so read what is drawn at that moment.
    auto text = [](const char* path) { return Object(path)->GetComponent<engine::Text>()->text(); };
    auto sprite = [](const char* path) { return Object(path)->GetComponent<AtlasImage>()->spriteName(); };

    // The rule of the base card holds for the bar too: Adjust without an earlier Apply is refused,
    // and the name stays blank.
    EXPECT_FALSE(bar->Adjust(PlayerFactory::BuildPlayerBase(kRusk)));
    EXPECT_EQ(text("Screen/Bar/Face/Name"), "");

    auto player = PlayerFactory::BuildPlayerBase(kRusk);
    // Level 1 of this player needs 10 tokens, so 4 of them give the text 4/10 and a gauge of 4 /
    // 10 = 0.4.
    player->totalToken = 4;
    bar->Apply(player);
    EXPECT_EQ(sprite("Screen/Bar/Face/Grade"), "CARD_BAR_02");
    EXPECT_EQ(sprite("Screen/Bar/Face/Icon"), "BATTER_ICON");
    const auto& picture = Object("Screen/Bar/Face/Picture")->GetComponent<Zelt::UI::UITexture>()->texture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name(), "Texture/Player/PLAYER_ICON_P101_01_LIST");
    EXPECT_EQ(text("Screen/Bar/Face/Name"), "H. Rusk");
    EXPECT_EQ(text("Screen/Bar/Face/Level"), "Lv.1");
    EXPECT_EQ(text("Screen/Bar/Face/Tokens"), "4/10");
    EXPECT_FLOAT_EQ(Object("Screen/Bar/Face/Gauge")->GetComponent<engine::Slider>()->value(), 0.4f);

    // Adjusting redraws the face only.
    auto pitcher = PlayerFactory::BuildPlayerBase(kOsei);
    EXPECT_TRUE(bar->Adjust(pitcher));
    EXPECT_EQ(sprite("Screen/Bar/Face/Grade"), "CARD_BAR_03");
    EXPECT_EQ(sprite("Screen/Bar/Face/Icon"), "PITCHER_ICON");
    // The text is still the one Apply wrote for the first player. A caller that wants the new
    // card's token count drawn has to use Apply.
    EXPECT_EQ(text("Screen/Bar/Face/Tokens"), "4/10");
}

TEST_F(PlayerCardWidgetTest, SelectionAndSwapMarksAreIndependent) {
    engine::Resources::AddText("Test/BarCard", kBarCard);
    ASSERT_NE(engine::Template::Instantiate("Test/BarCard"), nullptr);
    Frames(1);
    auto* bar = Object("Screen/Bar")->GetComponent<PlayerBarCard>();
    // Find looks at shown objects only; the marks are looked up below the bar.
    auto shown = [bar](const char* name) { return bar->transform()->Find(name)->gameObject()->activeSelf(); };

    // The two arguments act apart: false hides the selection frame, while Dest still shows its
    // swap mark.
    bar->SetSelected(false, ChangeCardType::Dest);
    EXPECT_FALSE(shown("Select"));
    EXPECT_TRUE(shown("Dest"));
    EXPECT_FALSE(shown("Src"));
    // Changing to Src also hides Dest, so the two swap marks do not show together.
    bar->SetSelected(true, ChangeCardType::Src);
    EXPECT_TRUE(shown("Select"));
    EXPECT_FALSE(shown("Dest"));
    EXPECT_TRUE(shown("Src"));
    // None clears whichever mark was up, here Src, even though the bar is selected.
    bar->SetSelected(true, ChangeCardType::None);
    EXPECT_FALSE(shown("Dest"));
    EXPECT_FALSE(shown("Src"));
}

TEST_F(PlayerCardWidgetTest, ATouchOnTheBarRaisesItsCardUnlessTouchesAreOff) {
    engine::Resources::AddText("Test/BarCard", kBarCard);
    ASSERT_NE(engine::Template::Instantiate("Test/BarCard"), nullptr);
    Frames(1);
    auto* bar = Object("Screen/Bar")->GetComponent<PlayerBarCard>();
    std::shared_ptr<PlayerBase> clicked;
    // The layout wires the Button's onClick to OnClickCard on the bar, which hands the bar's card
    // to this callback.
    bar->onClickBase = [&](const std::shared_ptr<PlayerBase>& player) { clicked = player; };
    bar->Apply(PlayerFactory::BuildPlayerBase(kRusk));

    Pointer::Tap("Screen/Bar");
    // Pointers are compared, so the callback must pass the very card the bar holds and not a copy.
    EXPECT_EQ(clicked, bar->playerBase);
    // Without this reset the card of the first tap would still be here, and the last check would
    // fail.
    clicked = nullptr;
    bar->SetEnableRaycase(false);
    Pointer::Tap("Screen/Bar");
    EXPECT_EQ(clicked, nullptr);
}

}  // namespace
