/*
 * Drives an ability group on a small screen built from JSON, then checks one shipped template.
 * SetUp registers an atlas, instantiates three strength and three weakness items with two
 * headings, and calls Init, after which the tests call Apply with ability data and look at the
 * sprites and tooltips that result. Pointer events go through the canvas, so the path from an
 * icon's button to its item's tooltip is covered too. The atlas must be registered and the
 * template text added before the screen is instantiated.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "tests/ui/UiFixture.h"
#include "ui/AbilityGroupUI.h"
#include "ui/AbilityItemUI.h"

namespace {

using Align = ToolTipUI::AlignType;
using testsupport::Pointer;

// An item of the group; template references run from the screen's root.
std::string Item(const std::string& name, float x, float y) {
    // For Good0 this gives "Group/Good0/Icon", used both as the item's picture and as the object
    // its tooltip belongs to.
    const std::string icon = "Group/" + name + "/Icon";
    // The button sits on the Icon child while its click calls ShowToolTip on the parent item, so a
    // press has to travel from child to item. The icon starts at 10 by 10 with the EMPTY sprite,
    // which lets a test tell an applied item from an untouched one.
    return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [48, 48], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(]},
        "components": [{"type": "AbilityItemUI", "img_Icon": ")" +
           icon + R"(", "tooltipRoot": ")" + icon + R"("}],
        "children": [{"name": "Icon", "rect": {"sizeDelta": [10, 10]},
                      "components": [{"type": "Image"},
                                     {"type": "AtlasImage", "atlas": "SpriteAtlas/Ability", "spriteName": "EMPTY"},
                                     {"type": "Button", "onClick": [{"target": "Group/)" +
           name + R"(", "method": "ShowToolTip"}]}]}]})";
}

class AbilityGroupTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto atlas = std::make_shared<engine::SpriteAtlas>("SpriteAtlas/Ability", nullptr);
        for (const char* name : {"EMPTY", "SPEED", "STEAL", "CONTACT", "SLOW", "LEFTY", "STAMINA"})
            atlas->AddSprite(name, engine::Rect(0, 0, 40, 40));
        // POWER alone differs from the 40 by 40 of the others, and from the icon's authored 10 by
        // 10, so a matching size proves that the icon was resized to its sprite.
        atlas->AddSprite("POWER", engine::Rect(0, 0, 56, 52));
        // The template's AtlasImage parts name this atlas by its path, so it has to be registered
        // before they are created.
        engine::SpriteAtlas::Register(atlas);
        std::string items;
        // The three columns stand at x = -150, -50 and 50, strengths at y = 60 and weaknesses at y
        // = -60. The items do not overlap, so a tap reaches just one of them. Every item ends in a
        // comma because the two headings follow in the same JSON list.
        for (int i = 0; i < 3; ++i) {
            items += Item("Good" + std::to_string(i), -150.0f + 100.0f * i, 60) + ",";
            items += Item("Weak" + std::to_string(i), -150.0f + 100.0f * i, -60) + ",";
        }
        engine::Resources::AddText("Test/Ability", R"({"name": "Screen", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "Group", "rect": {"sizeDelta": [400, 300]},
              "components": [{"type": "AbilityGroupUI", "label_Good": "Group/GoodTitle", "label_Week": "Group/WeakTitle",
                "goodArry": [{"object": "Group/Good0"}, {"object": "Group/Good1"}, {"object": "Group/Good2"}],
                "weakArry": [{"object": "Group/Weak0"}, {"object": "Group/Weak1"}, {"object": "Group/Weak2"}]}],
              "children": [)" + items + R"(
                {"name": "GoodTitle", "rect": {"sizeDelta": [200, 30]}, "components": [{"type": "UILabel"}]},
                {"name": "WeakTitle", "rect": {"sizeDelta": [200, 30]}, "components": [{"type": "UILabel"}]}]}]})");
        engine::Template::Instantiate("Test/Ability");
        group = Object("Screen/Group")->GetComponent<AbilityGroupUI>();
        group->Init();
        Frames(1);
    }
    // Gives an empty string when the icon shows no sprite, so a comparison fails with a readable
    // message instead of a crash.
    static std::string SpriteOf(AbilityItemUI* item) {
        const auto& sprite =
            item->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name : "";
    }
    // The tooltip's text is read from the Desc child of its background, the label that the player
    // would see.
    static std::string TipText(ToolTipUI* tip) {
        return tip->background()
            ->transform()
            ->Find("Desc")
            ->gameObject()
            ->GetComponent<engine::Text>()
            ->text();
    }
    // Two strengths and three weaknesses: goodArray[2] keeps its default value, which is the case
    // of an ability that a player does not have.
    static AbilityData TwoStrengths() {
        AbilityData data;
        data.playerTID = 101;
        data.goodArray[0] = {1, "POWER", 944701};
        data.goodArray[1] = {2, "SPEED", 944731};
        data.weakArray = {AbilityElement{1, "SLOW", 944741}, AbilityElement{2, "LEFTY", 944751},
                          AbilityElement{3, "STAMINA", 944761}};
        return data;
    }
    AbilityGroupUI* group = nullptr;
};

TEST_F(AbilityGroupTest, HeadingsAndAnItemPerAbilityTheThirdStrengthKeptAsItWas) {
    // The headings are checked before Apply, so they have to come from Init alone.
    EXPECT_EQ(Object("Screen/Group/GoodTitle")->GetComponent<engine::Text>()->text(),
              Manage::Utility::GetString(901193));
    EXPECT_EQ(Object("Screen/Group/WeakTitle")->GetComponent<engine::Text>()->text(),
              Manage::Utility::GetString(901194));

    group->Apply(TwoStrengths(), Align::UpCenter, true);

    EXPECT_EQ(SpriteOf(group->goodItem(0)), "POWER");
    // 56 by 52 is the size of the POWER sprite; the authored 10 by 10 must not survive.
    EXPECT_EQ(group->goodItem(0)
                  ->transform()
                  ->Find("Icon")
                  ->gameObject()
                  ->GetComponent<engine::RectTransform>()
                  ->sizeDelta(),
              engine::Vector2(56, 52));
    EXPECT_EQ(SpriteOf(group->goodItem(1)), "SPEED");
    // With no data for the third strength, Apply leaves the authored EMPTY sprite in place and
    // makes no tooltip.
    EXPECT_EQ(SpriteOf(group->goodItem(2)), "EMPTY");
    EXPECT_EQ(group->goodItem(2)->uiTooltip(), nullptr);
    EXPECT_EQ(SpriteOf(group->weakItem(2)), "STAMINA");
    // Tooltips exist as soon as Apply returns but stay hidden until a press. Each hangs on its own
    // item's icon and takes its text from that item's desc id.
    for (AbilityItemUI* item : {group->goodItem(0), group->goodItem(1), group->weakItem(0)}) {
        ToolTipUI* tip = item->uiTooltip();
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->isActive());
        EXPECT_EQ(tip->align, Align::UpCenter);
        EXPECT_EQ(tip->x, 23.0f);
        EXPECT_TRUE(tip->bWorld);
        EXPECT_EQ(tip->tooltipRoot(), item->transform()->Find("Icon")->gameObject());
        EXPECT_EQ(TipText(tip), Manage::Utility::GetString(item->data().desc));
    }
}

TEST_F(AbilityGroupTest, ASecondApplyReusesTheItemsTooltipWithTheNewTextAndSide) {
    group->Apply(TwoStrengths(), Align::UpCenter, true);
    ToolTipUI* first = group->goodItem(0)->uiTooltip();
    // The number of objects beside the tooltip is the measure for reuse: a second tooltip under
    // the same parent would raise it.
    const size_t tips = first->transform()->parent()->childCount();

    AbilityData next = TwoStrengths();
    next.goodArray[0] = {1, "CONTACT", 944731};
    group->Apply(next, Align::DownLeft, true);

    // The same pointer and an unchanged count show that the tooltip was updated in place, while
    // the side, the pivot and the text all follow the second Apply.
    EXPECT_EQ(group->goodItem(0)->uiTooltip(), first);
    EXPECT_EQ(first->transform()->parent()->childCount(), tips);
    EXPECT_EQ(first->align, Align::DownLeft);
    EXPECT_EQ(first->background()->pivot(), engine::Vector2(1, 1));
    EXPECT_EQ(TipText(first), Manage::Utility::GetString(944731));
    EXPECT_EQ(SpriteOf(group->goodItem(0)), "CONTACT");
}

TEST_F(AbilityGroupTest, PressingAnIconShowsItsTooltipUntilTheNextTouch) {
    group->Apply(TwoStrengths(), Align::UpCenter, true);
    ToolTipUI* tip = group->weakItem(1)->uiTooltip();
    // A tap is a press and a release, so the tooltip must outlive the lifting of the finger. The
    // neighbouring item's tooltip has to stay hidden.
    Pointer::Tap("Screen/Group/Weak1/Icon");
    EXPECT_TRUE(tip->isActive());
    EXPECT_FALSE(group->weakItem(0)->uiTooltip()->isActive());
    // The position is compared after a frame has run, so the tooltip has had an update in which to
    // move onto its icon.
    Frames(1);
    EXPECT_EQ(tip->transform()->position(), Object("Screen/Group/Weak1/Icon")->transform()->position());
    // The touch lands away from the icon, and the check stands before Release: the press alone
    // closes the tooltip.
    Pointer::Press({10, 10});
    EXPECT_FALSE(tip->isActive());
    Pointer::Release();
}

// The shipped group's icons send a press to their own item, whose tooltip it shows.
TEST_F(AbilityGroupTest, TheShippedGroupsIconsSendTheirPressToTheirOwnItem) {
    engine::GameObject* root = engine::Template::Instantiate("UI/Common/AbilityGroupUI");
    ASSERT_NE(root, nullptr);
    for (const char* name : {"Good0", "Weak0", "Good1", "Weak1", "Good2", "Weak2"}) {
        engine::Transform* icon = root->transform()->Find(name);
        // A missing child gives a null button, so the assertion below can report which name
        // failed.
        auto* button = icon ? icon->gameObject()->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << name;
        // Without this check an icon with no calls at all would pass, since the loop below would
        // have nothing to compare.
        ASSERT_FALSE(button->onClick().persistentCalls().empty()) << name;
        // Here the named child carries the button itself and must be the target of its own calls,
        // unlike the items built by Item, where the button is one level below its target.
        for (const engine::PersistentCall& call : button->onClick().persistentCalls())
            EXPECT_EQ(call.target.get(), icon->gameObject()) << name << " " << call.method;
    }
}

}  // namespace
