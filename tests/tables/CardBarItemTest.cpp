/*
 * Builds a card bar item and a batter state panel from JSON scene text, applies players to them
 * and reads the widgets back by path. The fixture makes sure the app tables are loaded,
 * instantiates the screen and keeps the live component in item, which the tests then feed through
 * Apply. Expected texts, sprites and colours follow from the player's kind, level, tokens, slot
 * and position. Some tests apply several players to the same item, so a later card has to replace
 * what an earlier one drew.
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
#include "ui/BarCardItemUI.h"
#include "ui/BatterStateGroupUI.h"
#include "ui/ContentsColorTBL.h"
#include "ui/DetailBatterMainGroupUI.h"
#include "ui/DetailBatterSubGroupUI.h"
#include "ui/UITexture.h"

namespace {

using testsupport::Pointer;

constexpr int kRusk = 101;  // a Rare batter (kind 2), 10 tokens from level 1 to 2, top level 7
constexpr int kOsei = 151;  // a Star pitcher (kind 3)

// Widget paths inside the components start below the root Screen, so "Item/Bar/Fill" is
// Screen/Item/Bar/Fill. The names and nesting must stay in step with the paths used by Part. Fill
// serves both as the slider's fillRect and as img_Slider. The Mask colour 0.1, 0.2, 0.3 differs
// from the kind colours tested below, which lets a test recognise a mask that Apply left alone.
constexpr const char* kItem = R"({"name": "Screen", "rect": {},
  "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
  "children": [{"name": "Item", "rect": {"sizeDelta": [320, 72]},
    "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "Item", "method": "OnClickItem"}]},
      {"type": "BarCardItemUI", "img_GradeBG": "Item/Grade", "img_PB": "Item/Frame", "img_Slider": "Item/Bar/Fill",
       "img_BackMask": "Item/Mask", "texture_Character": "Item/Picture", "label_Level": "Item/Level",
       "label_Piece": "Item/Piece", "label_Linup": "Item/Lineup", "label_Position": "Item/Position",
       "slider": "Item/Bar", "go_SelectGroup": "Item/Select",
       "playerLevelUpUI": {"levelUpGroup": "Item/LevelUp",
         "gaugeGroup": [{"gaugeGroup": "Item/LevelUp/Collect"}, {"gaugeGroup": "Item/LevelUp/Full"},
                        {"gaugeGroup": "Item/LevelUp/Top"}]}}],
    "children": [
      {"name": "Mask", "rect": {}, "components": [{"type": "Image", "raycastTarget": false, "color": [0.1, 0.2, 0.3, 1]}]},
      {"name": "Grade", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}, {"type": "AtlasImage", "atlas": "PlayerCard"}]},
      {"name": "Frame", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}, {"type": "AtlasImage", "atlas": "PlayerCard"}]},
      {"name": "Picture", "rect": {}, "components": [{"type": "UITexture", "raycastTarget": false}]},
      {"name": "Level", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]},
      {"name": "Piece", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]},
      {"name": "Lineup", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]},
      {"name": "Position", "rect": {}, "components": [{"type": "Text", "raycastTarget": false}]},
      {"name": "Bar", "rect": {}, "components": [{"type": "Slider", "fillRect": "Item/Bar/Fill", "interactable": false}],
       "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image", "raycastTarget": false},
                                                               {"type": "AtlasImage", "atlas": "PlayerCard"}]}]},
      {"name": "Select", "rect": {}, "components": []},
      {"name": "LevelUp", "rect": {}, "components": [],
       "children": [{"name": "Collect", "rect": {}, "components": []}, {"name": "Full", "rect": {}, "components": []},
                    {"name": "Top", "rect": {}, "components": []}]}]}]})";

class CardBarItemTest : public uitest::UiFixture {
  protected:
    // The base fixture goes first, then the tables, which are initialised only when an earlier
    // test has not already done so. One frame runs before the component is fetched. A failed
    // ASSERT here leaves item null, and gtest then skips the test body.
    void SetUp() override {
        UiFixture::SetUp();
        if (!AppTables::isValid()) AppTables::Initialize();
        engine::Resources::AddText("Test/BarItem", kItem);
        ASSERT_NE(engine::Template::Instantiate("Test/BarItem"), nullptr);
        Frames(1);
        item = Object("Screen/Item")->GetComponent<BarCardItemUI>();
    }

    // Paths are relative to Item, unlike the "Screen/Item" given to Object and Tap. The path must
    // name an existing child, because the result of Find is dereferenced at once; the helpers
    // below also need the matching component on it.
    engine::GameObject* Part(const char* path) const { return item->transform()->Find(path)->gameObject(); }
    std::string Text(const char* path) const { return Part(path)->GetComponent<engine::Text>()->text(); }
    std::string Sprite(const char* path) const {
        return Part(path)->GetComponent<AtlasImage>()->spriteName();
    }
    engine::Slider* Bar() const { return Part("Bar")->GetComponent<engine::Slider>(); }
    engine::Color Color(const char* path) const { return Part(path)->GetComponent<engine::Image>()->color(); }

    // Makes a new centre fielder on each call, so changes to one test's player do not reach
    // another's. The slot counts from zero while the card shows it from one: slot 0 reads "1" in
    // the lineup label.
    static std::shared_ptr<PlayerBase> Batter(int slot, int tokens) {
        auto player = PlayerFactory::BuildPlayerBase(kRusk);
        player->SetPosition(PlayerPosition::ePP_CF);
        player->SetIndex(slot);
        player->totalToken = tokens;
        return player;
    }

    BarCardItemUI* item = nullptr;
};

TEST_F(CardBarItemTest, ABatterCollectingTokens) {
    item->Apply(Batter(0, 3));
    EXPECT_EQ(Sprite("Frame"), "CARD_FRONT_BATTER");
    EXPECT_EQ(Text("Level"), "Lv.1");
    EXPECT_EQ(Text("Piece"), "3/10");
    // The slider works in tokens, not in a 0 to 1 share: with 3 of the 10 tokens needed it runs
    // from 0 to 10 and stands at 3.
    EXPECT_FLOAT_EQ(Bar()->minValue(), 0.0f);
    EXPECT_FLOAT_EQ(Bar()->maxValue(), 10.0f);
    EXPECT_FLOAT_EQ(Bar()->value(), 3.0f);
    EXPECT_EQ(Sprite("Bar/Fill"), "LEVEL_BAR_002");
    EXPECT_EQ(Color("Bar/Fill"), ContentsColorTBL::GetColor(203));
    EXPECT_EQ(Text("Lineup"), "1");
    // The number in the grade sprite is the player's kind, here 2; the kind 3 pitcher and the kind
    // 5 copy below give 003 and 005.
    EXPECT_EQ(Sprite("Grade"), "CARD_FRONT_002_LIST");
    // A sprite name could be set without a picture behind it, so this also checks that the atlas
    // supplied one.
    EXPECT_NE(Part("Grade")->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(Text("Position"), "CF");
    // No table names a list picture of the player, so the costume's list picture shows.
    const auto& picture = Part("Picture")->GetComponent<Zelt::UI::UITexture>()->texture();
    // Must be an ASSERT, since the next line dereferences the picture.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name(), "Texture/Player/PLAYER_ICON_P101_01_LIST");
    // The mask colour goes by kind and is written as bytes over 255, so the green of kind 2 is 132
    // / 255, about 0.52.
    EXPECT_EQ(Color("Mask"), engine::Color(36 / 255.0f, 132 / 255.0f, 68 / 255.0f, 1));
    // Of the three gauge groups just the one for the card's state is active: Collect while tokens
    // are short, Top at the last level.
    EXPECT_TRUE(Part("LevelUp/Collect")->activeSelf());
    EXPECT_FALSE(Part("LevelUp/Full")->activeSelf());
    EXPECT_FALSE(Part("LevelUp/Top")->activeSelf());
}

// The player holds 4 tokens, yet neither the text nor the bar shows them. At level 7 there is no
// next cost to measure against, so the bar is set to 1 of 1 and takes another sprite and colour
// than while collecting.
TEST_F(CardBarItemTest, TheTopLevelShowsAFullBarWhateverTheTokens) {
    auto player = Batter(3, 4);
    player->SetLevel(7);
    item->Apply(player);
    EXPECT_EQ(Text("Level"), "Lv.7");
    EXPECT_EQ(Text("Piece"), "MAX");
    EXPECT_FLOAT_EQ(Bar()->maxValue(), 1.0f);
    EXPECT_FLOAT_EQ(Bar()->value(), 1.0f);
    EXPECT_EQ(Sprite("Bar/Fill"), "LEVEL_BAR_001");
    EXPECT_EQ(Color("Bar/Fill"), ContentsColorTBL::GetColor(10));
    EXPECT_TRUE(Part("LevelUp/Top")->activeSelf());
    EXPECT_FALSE(Part("LevelUp/Collect")->activeSelf());
}

// Both players have a slot that would otherwise give a number: slot 2 would read "3" and slot 0
// would read "1". The substitute is left out by position, the pitcher although his index is that
// of a first batter.
TEST_F(CardBarItemTest, SubstitutesAndPitchersShowNoLineupNumber) {
    auto sub = Batter(2, 0);
    sub->SetPosition(PlayerPosition::ePP_SubB);
    item->Apply(sub);
    EXPECT_EQ(Text("Lineup"), "");
    EXPECT_EQ(Text("Position"), "SB");

    auto pitcher = PlayerFactory::BuildPlayerBase(kOsei);
    pitcher->SetPosition(PlayerPosition::ePP_P);
    pitcher->SetIndex(0);
    item->Apply(pitcher);
    EXPECT_EQ(Text("Lineup"), "");
    EXPECT_EQ(Sprite("Frame"), "CARD_FRONT_PITCHER");
    EXPECT_EQ(Sprite("Grade"), "CARD_FRONT_003_LIST");
    EXPECT_EQ(Color("Mask"), engine::Color(172 / 255.0f, 73 / 255.0f, 213 / 255.0f, 1));
}

TEST_F(CardBarItemTest, AKindWithoutMaskColourKeepsTheMask) {
    auto player = Batter(0, 0);
    // The kind is changed on a copy that is then given to the player, so the PlayerData the
    // factory attached keeps its own kind for anyone else who holds it.
    auto data = std::make_shared<PlayerData>(*player->playerData);
    data->kind = 5;
    player->SetPlayerData(data);
    item->Apply(player);
    // These are the numbers from kItem: a kind with no mask colour leaves the mask as it was,
    // while the grade sprite still follows the kind.
    EXPECT_EQ(Color("Mask"), engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(Sprite("Grade"), "CARD_FRONT_005_LIST");
}

TEST_F(CardBarItemTest, PositionNamesSelectionAndClick) {
    EXPECT_EQ(BarCardItemUI::GetPositionString(PlayerPosition::ePP_1B), "1B");
    EXPECT_EQ(BarCardItemUI::GetPositionString(PlayerPosition::None), "");

    item->Apply(nullptr);  // no card: nothing drawn, nothing kept
    EXPECT_EQ(item->playerBase, nullptr);

    std::shared_ptr<PlayerBase> clicked;
    // The lambda holds clicked by reference, so the tap has to come while this test body is
    // running.
    item->onClickItem = [&](const std::shared_ptr<PlayerBase>& player) { clicked = player; };
    // Also shows that the item can take a card again after Apply(nullptr).
    item->Apply(Batter(0, 0));
    Pointer::Tap("Screen/Item");
    // Comparing shared pointers compares addresses, so the callback must pass the very player the
    // item keeps. Had the tap not arrived, clicked would still be null and differ from it.
    EXPECT_EQ(clicked, item->playerBase);

    item->SetSelected(true);
    EXPECT_TRUE(Part("Select")->activeSelf());
    item->SetSelected(false);
    EXPECT_FALSE(Part("Select")->activeSelf());
}

// A sub group that remembers what it was given.
class RecordingSubGroup : public DetailBatterSubGroupUI {
  public:
    // Neither override calls the base class, so the recorder needs no labels or other widgets of
    // its own.
    void Init() override { ++inits; }
    void Apply(const std::shared_ptr<PlayerBase>& pBase, bool w) override {
        card = pBase;
        world = w;
    }
    int inits = 0;
    std::shared_ptr<PlayerBase> card;
    bool world = false;
};

TEST_F(CardBarItemTest, TheBatterStateGroupHandsTheCardToItsGroups) {
    engine::Resources::AddText("Test/BatterState", R"({"name": "State", "rect": {},
        "components": [{"type": "BatterStateGroupUI", "mainGroupUI": "Main"}],
        "children": [{"name": "Main", "rect": {},
          "components": [{"type": "DetailBatterMainGroupUI", "label_FastName": "Main/Fast",
                          "label_BreakName": "Main/Break"}],
          "children": [{"name": "Fast", "rect": {}, "components": [{"type": "Text"}]},
                       {"name": "Break", "rect": {}, "components": [{"type": "Text"}]}]}]})");
    engine::GameObject* go = engine::Template::Instantiate("Test/BatterState");
    ASSERT_NE(go, nullptr);
    auto* state = go->GetComponent<BatterStateGroupUI>();
    auto* sub = go->AddComponent<RecordingSubGroup>();
    // The main group is bound by its path in the JSON; the sub group is added in code and has to
    // be assigned before Init for the call to reach it.
    state->subGroupUI = sub;
    auto label = [go](const char* path) {
        return go->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text();
    };

    state->Init();
    EXPECT_EQ(sub->inits, 1);
    auto player = Batter(0, 0);
    state->Apply(player, true);
    EXPECT_EQ(state->playerBase, player);
    EXPECT_EQ(sub->card, player);
    EXPECT_TRUE(sub->world);
    // The main group's labels are read after both Init and Apply, so this does not tell which of
    // the two fills them.
    EXPECT_EQ(label("Main/Fast"), "Fastball");
    EXPECT_EQ(label("Main/Break"), "Breaking ball");

    state->Apply(player, false);
    // The second call passes the same card with the flag turned round, which shows the flag is
    // handed on each time and not kept from the first call.
    EXPECT_FALSE(sub->world);

    // Without groups the card is only kept.
    state->mainGroupUI = nullptr;
    // With both pointers null, Init and Apply must skip the groups. The null card still replaces
    // the player kept from the calls above.
    state->subGroupUI = nullptr;
    state->Init();
    state->Apply(nullptr, true);
    EXPECT_EQ(state->playerBase, nullptr);
}

}  // namespace
