/*
 * Checks the registry that holds the UI panels in numbered slots, where a UI value cast to int is
 * the slot's index. Shared panels are made in advance, hidden and static, so they survive a
 * cleanup; others are dropped by it and built again at their next opening. Layers decide which
 * panel takes a touch. The back key goes through input and the app root, and each press is used up
 * by a single panel.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "tests/ui/UiFixture.h"
#include "ui/AppMaster.h"
#include "ui/MenuBoxUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/OptionBoxUI.h"
#include "ui/UIManagerMake.h"
#include "ui/WaitingUI.h"

namespace {

using uitest::UiFixture;

class PanelRegistryTest : public UiFixture {
  protected:
    // The first hit is the topmost object; an empty name means that nothing lies under the point.
    static std::string TopAt(engine::Vector2 point) {
        auto hits = engine::EventSystem::RaycastAll(point);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }
    // The back key as the app root reads it: at most once every half second, from a window.
    static void Back() {
        // Platform, drawn frames and an existing app root are all set up before the key is
        // pressed, so that the frame below can read it.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Screen::SetFramesDrawn(true);
        AppMaster::appMgr();
        // Longer than the half-second limit, so a second Back in the same test is not dropped.
        Seconds(0.6);
        engine::Input::TapKey(engine::KeyCode::Escape);
        Frames(1);
    }
};

TEST_F(PanelRegistryTest, TheSharedPanelsAreMadeHiddenAndStatic) {
    UIManager* main = UIManager::uiMainMgr();
    ASSERT_NE(main, nullptr);
    // The valid slots are therefore 0 to 70, which is why the failure test below adds at 71.
    EXPECT_EQ(main->capacity(), 71);
    for (UI slot : {UI::Waiting, UI::Message, UI::MessageBox, UI::MessageNotiUI}) {
        UIBase* panel = main->At(static_cast<int>(slot));
        ASSERT_NE(panel, nullptr) << EnumToName(slot);
        EXPECT_FALSE(panel->isActive());
        EXPECT_TRUE(panel->isStatic());
    }
    EXPECT_NE(MainUI::uiCamera(), nullptr);
    // A stored 0 does not stay: the update turns it into 30, writes that back to the setting and
    // hands it to the canvas as its drag threshold.
    GameSetting::UpdateSetting(SettingType::TouchSens, 0, false);
    MainUI::UpdateTouchSens();
    EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::TouchSens), 30);
    EXPECT_EQ(MainUI::overlayCanvas()->eventSystem()->pixelDragThreshold(), 30);
}

TEST_F(PanelRegistryTest, APanelOpensAboveAnotherAndTheBackKeyClosesTheTopOneFirst) {
    ASSERT_NE(MenuBoxUI::Open(), nullptr);
    ASSERT_NE(OptionBoxUI::Open(), nullptr);
    Frames(1);
    // The option box sits in the higher layer (950 over 900): its dimmer takes the touch even over
    // the menu box.
    engine::Vector2 onMenu = testsupport::Pointer::CenterOf("MainUI/Root_Overlay/Depth0900/MenuBoxUI/Option");
    EXPECT_EQ(TopAt(onMenu), "OptionBoxUI");
    EXPECT_EQ(engine::GameObject::Find("MainUI/Root_Overlay/Depth0950")
                  ->GetComponent<engine::Canvas>()
                  ->sortingOrder(),
              950);

    // One press closes one panel, the option box in the higher layer; the menu box needs a press
    // of its own.
    Back();
    EXPECT_FALSE(MainUI::IsActiveUI(UI::OptionBoxUI));
    EXPECT_TRUE(MainUI::IsActiveUI(UI::MenuBoxUI));
    Back();
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MenuBoxUI));
}

TEST_F(PanelRegistryTest, TheWaitingIndicatorTakesTheBackKeyBeforeAnOpenBox) {
    int answers = 0;
    MessageBoxUI::Open(
        MsgType::Ok, [&](MsgID) { ++answers; }, "Saved.", "Team");
    WaitingUI::Active(true);
    // Activating twice is not counted: the single Active(false) below is enough to hide the
    // indicator.
    WaitingUI::Active(true);
    Back();
    // The indicator used up the key, so the box is neither closed nor answered.
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::MessageBox));
    WaitingUI::Active(false);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::Waiting));
}

TEST_F(PanelRegistryTest, CleanUIsKeepsStaticPanelsAndTheNextOpenBuildsAFreshBox) {
    OptionBoxUI* first = OptionBoxUI::Open();
    ASSERT_NE(first, nullptr);
    // The first box must not be used after this call; the frame that follows lets its removal
    // finish.
    MainUI::CleanUIs();
    Frames(1);
    EXPECT_EQ(OptionBoxUI::optionUI(), nullptr);
    // The message box is static, so its slot is still filled.
    EXPECT_NE(MainUI::GetUI<MessageBoxUI>(UI::MessageBox), nullptr);
    OptionBoxUI* second = OptionBoxUI::Open();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isActive());
}

TEST_F(PanelRegistryTest, RegistrationFailuresAreLoggedAndLeaveTheSlotEmpty) {
    UIManager* main = UIManager::uiMainMgr();
    engine::LogCapture log;
    // A template that cannot be found gives null and two log lines, one for the object and one for
    // the resource, and the slot stays empty.
    EXPECT_EQ(main->Active<MenuBoxUI>(static_cast<int>(UI::MenuBoxUI), UIResc("Common", "NoSuchBox"), nullptr,
                                      true, true),
              nullptr);
    EXPECT_TRUE(log.Contains("[UI] object(NoSuchBox) find failed!"));
    EXPECT_TRUE(log.Contains("[UI] resource load is failed! : NoSuchBox"));
    EXPECT_EQ(main->At(static_cast<int>(UI::MenuBoxUI)), nullptr);
    engine::GameObject* loose = engine::GameObject::Create("Loose");
    // One past the last slot: the object exists, but the index is refused and logged.
    EXPECT_EQ(main->Add<MenuBoxUI>(71, loose, nullptr, true, false), nullptr);
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(PanelRegistryTest, TemplatePathsFollowContentsAndSubFolder) {
    // The path is built from the folder only. The panel's name, with any folder in front of it
    // such as BoxUI, is left out.
    EXPECT_EQ(UIResc("Common", "BoxUI/MenuBoxUI").getPath(), "UI/Common");
    // A single argument gives no folder, so even "Common/" does not appear in the path.
    EXPECT_EQ(UIResc("Common/LoadingImageUI").getPath(), "UI");
    EXPECT_EQ(UIResc("Lineup", "Sub", "Row").getPath(), "UI/Lineup/Sub");
    // Made from a number alone, the resource is not valid and yields no object.
    UIResc byId(7);
    EXPECT_FALSE(byId.isValid());
    EXPECT_EQ(byId.GetObject(), nullptr);
}

}  // namespace
