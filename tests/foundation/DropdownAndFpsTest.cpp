/*
 * Checks the dropdown that dresses itself in a shared skin and the panel that shows the frame
 * rate. The dropdown is built from a text template and operated by simulated taps, so its state,
 * caption and backgrounds are seen changing together. The panel is opened through its static entry
 * point, then watched over more than a second of frames and during a match. Its counter uses
 * static state, which the fixture resets.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "match/presentation/FPSDisplay.h"
#include "tests/ui/UiFixture.h"
#include "ui/DropdownEx.h"
#include "ui/FPS.h"

namespace {

using testsupport::Pointer;

const engine::Color kClosedCaption{1, 1, 1, 1};  // the shipped skin's Custom0 and Custom1
const engine::Color kOpenCaption{0.1f, 0.12f, 0.16f, 1};

class DropdownAndFpsTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ColorRegister::SetColor(1, engine::Color::white());  // colour setters paint only with a register
    }
    void TearDown() override {
        FPSDisplay::updateTime.reset();
        FPSDisplay::isMatch = false;
        UiFixture::TearDown();
    }
    // A dropdown of three options with a placeholder child of its own.
    DropdownEx* MakeDropdown() {
        // The canvas and raycaster let taps reach the dropdown. The placeholder is there to be
        // removed when the skin is put in.
        engine::Resources::AddText("Test/Dropdown", R"({"name": "Screen", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
            "children": [{"name": "Level", "rect": {"sizeDelta": [240, 48]},
              "components": [{"type": "Image"}, {"type": "DropdownEx",
                             "options": [{"text": "Easy"}, {"text": "Normal"}, {"text": "Hard"}]}],
              "children": [{"name": "Placeholder", "rect": {}, "components": [{"type": "Image"}]}]}]})");
        engine::Template::Instantiate("Test/Dropdown");
        // The skin is in place after this frame; the component is fetched once it can be used.
        Frames(1);
        return Object("Screen/Level")->GetComponent<DropdownEx>();
    }
    // Expects the skin and the named part to exist, since neither lookup is checked for null.
    static engine::GameObject* Skin(const char* part) {
        return engine::GameObject::Find("Screen/Level/DropdownContent")
            ->transform()
            ->Find(part)
            ->gameObject();
    }
};

TEST_F(DropdownAndFpsTest, TheDropdownTakesTheSharedSkin) {
    DropdownEx* dropdown = MakeDropdown();
    ASSERT_TRUE(dropdown->isVaild());
    EXPECT_EQ(Object("Screen/Level/Placeholder"), nullptr);  // its own children make way for the skin
    ASSERT_NE(Object("Screen/Level/DropdownContent"), nullptr);
    EXPECT_EQ(dropdown->captionText(), Skin("Label")->GetComponent<engine::Text>());
    EXPECT_EQ(dropdown->captionText()->text(), "Easy");
    EXPECT_TRUE(Skin("BG")->activeSelf());
    EXPECT_FALSE(Skin("OpenBG")->activeSelf());
    dropdown->CreateContent();  // built once
    // One child is left: the placeholder has gone, and the repeated call did not add a second
    // skin.
    EXPECT_EQ(Object("Screen/Level")->transform()->childCount(), 1);
}

TEST_F(DropdownAndFpsTest, OpeningAndClosingSwapTheBackgroundsAndCaptionColours) {
    DropdownEx* dropdown = MakeDropdown();
    Pointer::Tap("Screen/Level");
    ASSERT_TRUE(dropdown->isExpanded());
    EXPECT_FALSE(Skin("BG")->activeSelf());
    EXPECT_TRUE(Skin("OpenBG")->activeSelf());
    EXPECT_EQ(dropdown->captionText()->color(), kOpenCaption);

    // Items are numbered from 0, so Hard is item 2 and becomes the dropdown's value. Choosing it
    // also closes the list, which turns the backgrounds and caption colour back.
    Pointer::Tap("Screen/Level/DropdownContent/Dropdown List/Viewport/Content/Item 2: Hard");
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText()->text(), "Hard");
    EXPECT_TRUE(Skin("BG")->activeSelf());
    EXPECT_FALSE(Skin("OpenBG")->activeSelf());
    EXPECT_EQ(dropdown->captionText()->color(), kClosedCaption);
}

TEST_F(DropdownAndFpsTest, TheFrameRatePanelOpensOnceAndCountsEachSecond) {
    FPS::Active();
    FPS* panel = FPS::fpsUI();
    ASSERT_NE(panel, nullptr);
    FPS::Active();
    EXPECT_EQ(FPS::fpsUI(), panel);
    engine::Transform* layer = panel->transform()->parent();
    int panels = 0;
    // Comparing the pointers alone would miss a second panel that was made but not returned, so
    // the panels on the layer are counted.
    for (int i = 0; i < layer->childCount(); ++i) panels += layer->GetChild(i)->GetComponent<FPS>() ? 1 : 0;
    EXPECT_EQ(panels, 1);
    EXPECT_TRUE(panel->isStatic());

    // The counter reports when its one-second window closes, so the wait must run past a full
    // second before the text is read.
    Seconds(1.2);
    engine::Text* text = panel->txt_Log.get();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text(), fmt::format("{} fps", panel->fps->lastFPS));
    // One frame either way is allowed, because the count depends on where the window happens to
    // close.
    EXPECT_NEAR(panel->fps->lastFPS, 60, 1);

    FPSDisplay::isMatch = true;  // hidden while a match is up
    Frames(1);
    EXPECT_FALSE(text->gameObject()->activeSelf());
}

TEST_F(DropdownAndFpsTest, OnlyADevelopmentBuildsOptionShowsTheFrameRate) {
    struct Case {
        bool development;
        std::optional<int> setting;
        bool chosen;
    };
    // An empty setting means the key is absent, which reads as not chosen. In the last row the key
    // is 1 but the build is not a development one, so the build flag overrules it.
    const Case cases[] = {{true, std::nullopt, false}, {true, 0, false}, {true, 1, true}, {false, 1, false}};
    const bool development = engine::Application::isDevelopmentBuild();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.development << " " << c.setting.value_or(-1));
        engine::Application::SetDevelopmentBuild(c.development);
        // A missing value has to delete the key, or the row would read what an earlier row stored.
        if (c.setting)
            engine::SettingsStore::SetInt("ShowFPS", *c.setting);
        else
            engine::SettingsStore::DeleteKey("ShowFPS");
        EXPECT_EQ(FPS::IsChosen(), c.chosen);
    }
    // The flag and the store outlive the test, so the old flag is put back and the key removed.
    engine::Application::SetDevelopmentBuild(development);
    engine::SettingsStore::DeleteKey("ShowFPS");
}

}  // namespace
