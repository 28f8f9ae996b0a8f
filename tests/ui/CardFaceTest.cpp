/*
 * Applies players to the shipped small card and checks what each part of it shows. SetUp loads the
 * tables, makes the card on a touchable canvas and runs a frame; the tests then build players
 * through PlayerFactory, pass them to Apply, SetLevel or Adjust, and read the parts by their path
 * below the card. The card keeps the applied player in playerBase, which Adjust depends on and a
 * tap hands to its listener. Level and tokens are shown by a separate SetLevel call, made again
 * after each change to the player or the gold.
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
#include "tests/ui/UiFixture.h"
#include "ui/AtlasImage.h"
#include "ui/PlayerBaseUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIBaseMake.h"
#include "ui/UITexture.h"

namespace {

using testsupport::Pointer;

constexpr int kRusk = 101;  // Harbor Gulls CF H. Rusk, a Rare batter (kind 2), 10 tokens to level 2
constexpr int kOsei = 151;  // Harbor Gulls P K. Osei, a Star pitcher (kind 3)

// The shipped small card, made as the screens make it, on a canvas that takes touches.
class CardFaceTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        if (!AppTables::isValid()) AppTables::Initialize();  // the shipped tables, once per test
        engine::Resources::AddText("Test/CardScreen", R"({"name": "Screen", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}]})");
        // The canvas has to exist first, because the card is created as its child and receives
        // taps through its raycaster.
        engine::GameObject* screen = engine::Template::Instantiate("Test/CardScreen");
        card =
            UIBase::MakeUI<PlayerSmallCard>(screen->transform(), UIResc("Common", "PlayerSmallCard"), true);
        ASSERT_NE(card, nullptr);
        Frames(1);
    }

    // The slot counts from 0 while the card's line-up number counts from 1: Batter(0) shows "1"
    // and Batter(5) shows "6".
    static std::shared_ptr<PlayerBase> Batter(int slot) {
        auto player = PlayerFactory::BuildPlayerBase(kRusk);
        player->SetPosition(PlayerPosition::ePP_CF);
        player->SetIndex(slot);
        return player;
    }
    // Gives null for an unknown path. The readers below use the result directly, so they must be
    // given a path that the card has.
    engine::GameObject* Part(const char* path) const {
        engine::Transform* t = card->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string Text(const char* path) const { return Part(path)->GetComponent<engine::Text>()->text(); }
    // This is the name asked for, which would be set even if the atlas had no such sprite; the
    // first test therefore also checks that the Image holds one.
    std::string Sprite(const char* path) const {
        return Part(path)->GetComponent<AtlasImage>()->spriteName();
    }
    // Reads the part's own switch, so it does not tell whether a parent is hidden.
    bool Shown(const char* path) const { return Part(path)->activeSelf(); }
    const engine::Texture* Picture() const {
        return Part("Character")->GetComponent<Zelt::UI::UITexture>()->texture().get();
    }

    PlayerSmallCard* card = nullptr;
};

TEST_F(CardFaceTest, ABuiltInBatterShowsItsImagesAndTexts) {
    card->Apply(Batter(0));
    Frames(1);

    // The number in the sprite's name follows the player's kind: Rusk, kind 2, gives 02 and Osei,
    // kind 3, gives 03 in the next test.
    EXPECT_EQ(Sprite("Grade"), "CARD_S_02");
    EXPECT_NE(Part("Grade")->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(Sprite("PositionIcon"), "BATTER_ICON");
    EXPECT_NE(Part("PositionIcon")->GetComponent<engine::Image>()->sprite(), nullptr);
    ASSERT_NE(Picture(), nullptr);
    // The picture is looked up by player id, 101 for Rusk. A name alone would not prove that an
    // image was loaded, hence the check for pixels.
    EXPECT_EQ(Picture()->name(), "Texture/Player/PLAYER_ICON_P101_01_S");
    EXPECT_TRUE(Picture()->hasPixels());
    EXPECT_EQ(Part("Character")->GetComponent<engine::RawImage>()->color(), engine::Color::white());
    EXPECT_EQ(Text("Name"), "H. Rusk");
    EXPECT_EQ(Text("Position"), "CF");
    EXPECT_TRUE(Shown("Lineup"));
    EXPECT_EQ(Text("Lineup/Index"), "1");
    // A new card shows no main-player mark, level or level-up marker.
    EXPECT_FALSE(Shown("MainPlayer"));
    EXPECT_FALSE(Shown("Level"));
    EXPECT_FALSE(Shown("LevelUp"));
}

TEST_F(CardFaceTest, APitcherOrASubstituteHasNoLineupNumber) {
    card->Apply(PlayerFactory::BuildPlayerBase(kOsei));
    EXPECT_EQ(Sprite("PositionIcon"), "PITCHER_ICON");
    EXPECT_EQ(Sprite("Grade"), "CARD_S_03");
    EXPECT_FALSE(Shown("Lineup"));

    // A substitute has a slot too, 4 here, but his position keeps the number hidden.
    auto sub = Batter(4);
    sub->SetPosition(PlayerPosition::ePP_SubB);
    card->Apply(sub);
    EXPECT_FALSE(Shown("Lineup"));
    EXPECT_EQ(Text("Position"), "SB");
}

TEST_F(CardFaceTest, LevelAndTokensFollowTheCard) {
    auto player = Batter(2);
    player->SetLevel(1);
    player->totalToken = 3;
    card->Apply(player);
    // A new card hides its level, as the first test shows, so it is switched on before SetLevel
    // fills it in.
    card->SetActiveLevel(true);
    card->SetLevel(player.get());

    EXPECT_EQ(Text("Level/Text"), "Lv.1");
    engine::Color rare = Part("Level/Icon")->GetComponent<engine::Image>()->color();
    EXPECT_FLOAT_EQ(rare.b, 0.95f);  // the Rare kind's colour
    // One of three gauges is shown at a time: Gauge0 while tokens are short, Gauge1 when there are
    // enough, Gauge2 at the highest level.
    EXPECT_TRUE(Shown("LevelUp/Gauge0"));
    EXPECT_FALSE(Shown("LevelUp/Gauge1"));
    EXPECT_FALSE(Shown("LevelUp/Gauge2"));
    // 3 tokens of the 10 needed for level 2 fill 0.3 of the bar.
    EXPECT_FLOAT_EQ(Part("LevelUp/Gauge0/Bar")->GetComponent<engine::Slider>()->value(), 0.3f);
    EXPECT_EQ(Text("LevelUp/Gauge0/Count"), "3/10");

    // The highest level comes from the player's own data, 7 for Rusk. There is nothing left to
    // collect, so the bar is full and the count reads MAX, although he still holds 3 tokens.
    player->SetLevel(player->playerData->GetMaxLevel());
    card->SetLevel(player.get());
    EXPECT_EQ(Text("Level/Text"), "Lv.7");
    EXPECT_FALSE(Shown("LevelUp/Gauge0"));
    EXPECT_TRUE(Shown("LevelUp/Gauge2"));
    EXPECT_FLOAT_EQ(Part("LevelUp/Gauge2/Bar")->GetComponent<engine::Slider>()->value(), 1.0f);
    EXPECT_EQ(Text("LevelUp/Gauge2/Count"), "MAX");

    // A bar value given by the caller (the level-up effect) wins over the token share.
    player->SetLevel(1);
    // His tokens would give 0.3, so 0.75 can only come from the argument.
    card->SetLevel(player.get(), 0.75f);
    EXPECT_FLOAT_EQ(Part("LevelUp/Gauge0/Bar")->GetComponent<engine::Slider>()->value(), 0.75f);
}

TEST_F(CardFaceTest, FullTokensShowTheLevelUpMarkOnlyWhenTheUpgradeIsAffordable) {
    auto player = Batter(0);
    // Exactly the 10 tokens that level 2 needs: reaching the number is enough to change gauge.
    player->totalToken = 10;
    card->Apply(player);
    card->SetActiveLevel(true);
    card->SetLevel(player.get());
    EXPECT_TRUE(Shown("LevelUp/Gauge1"));
    EXPECT_FALSE(Shown("LevelUp/Gauge1/Effect"));  // no gold for the upgrade yet

    // Only the gold changes here. SetLevel must be called again, since it is what decides whether
    // the effect shows.
    UserInfo::Inst().SetMoney(MoneyType::Gold, 5000);
    card->SetLevel(player.get());
    EXPECT_TRUE(Shown("LevelUp/Gauge1/Effect"));
}

TEST_F(CardFaceTest, LockVeilSelectionAndMainPlayerMark) {
    card->Apply(Batter(0));
    card->SetLockActive(true);
    engine::Color veil = Part("Character")->GetComponent<engine::RawImage>()->color();
    // Locking tints the picture black at 220/255 opacity, and unlocking must bring back plain
    // white, or the picture would stay dark.
    EXPECT_EQ(veil, engine::Color(0, 0, 0, 220.0f / 255.0f));
    card->SetLockActive(false);
    EXPECT_EQ(Part("Character")->GetComponent<engine::RawImage>()->color(), engine::Color::white());

    card->SetSelected(true, ChangeCardType::None);
    EXPECT_TRUE(Shown("Select"));
    card->SetSelected(false, ChangeCardType::Dest);
    EXPECT_FALSE(Shown("Select"));
    card->SetActiveMainPlayerIcon(true);
    EXPECT_TRUE(Shown("MainPlayer"));
}

TEST_F(CardFaceTest, AdjustNeedsAShownCard) {
    // Nothing has been applied yet, so Adjust refuses and leaves the card without a player or a
    // picture.
    EXPECT_FALSE(card->Adjust(Batter(0)));
    EXPECT_EQ(card->playerBase, nullptr);
    EXPECT_EQ(Picture(), nullptr);

    card->Apply(PlayerFactory::BuildPlayerBase(kOsei));
    // Once a card is shown, Adjust replaces the whole player: the pitcher's icon gives way to a
    // batter's and the line-up number appears.
    ASSERT_TRUE(card->Adjust(Batter(5)));
    EXPECT_EQ(card->playerBase->playerTID(), kRusk);
    EXPECT_EQ(Sprite("PositionIcon"), "BATTER_ICON");
    EXPECT_EQ(Text("Lineup/Index"), "6");
}

TEST_F(CardFaceTest, ATapRaisesTheClickWithTheCard) {
    std::shared_ptr<PlayerBase> clicked;
    card->onClickBase = [&](const std::shared_ptr<PlayerBase>& player) { clicked = player; };
    card->Apply(Batter(0));
    Pointer::Tap(Pointer::CenterOf("Screen/PlayerSmallCard"));
    // Compares shared pointers, so the listener must get the very player the card holds and not an
    // equal copy.
    EXPECT_EQ(clicked, card->playerBase);

    // Cleared first, or the player left from the earlier tap would hide whether the second tap was
    // ignored.
    clicked = nullptr;
    card->SetEnableRaycase(false);
    Pointer::Tap(Pointer::CenterOf("Screen/PlayerSmallCard"));
    EXPECT_EQ(clicked, nullptr);
}

}  // namespace
