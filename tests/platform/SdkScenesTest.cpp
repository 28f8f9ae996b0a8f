/*
 * Drives the platform's logo and sample scenes through the engine's frame loop and checks what
 * they ask of the plug-in, whose record of calls the tests read back. The fixture brings settings,
 * plug-in, GUI and screen to a known state before a test and clears what it set up afterwards.
 * Most tests start the sample scene with a chosen service mode, then act by a simulated pointer, a
 * listener message or a direct call, and look at the newest matching call or at the GUI's control
 * list. Where a scene does its work in a frame, the test has to run one between the action and the
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/ui/GUI.h"
#include "platform/FieldLogoScene.h"
#include "platform/QVListener.h"
#include "platform/QVSDK.h"
#include "platform/QVSDKSettings.h"
#include "platform/SampleScene.h"
#include "sdk/PlatformPlugin.h"
#include "tests/support/World.h"

namespace {

using engine::GUI;
using sdk::PlatformPlugin;
using Zelt::Platform::FieldLogoScene;
using Zelt::Platform::QVListener;
using Zelt::Platform::QVSDKSettings;
using Zelt::Platform::SampleScene;

class SdkScenesTest : public testsupport::WorldTest {
  protected:
    // The data member is constructed before this body runs, so the settings are reloaded once the
    // temporary directory exists.
    SdkScenesTest() {
        engine::SettingsStore::Reload();
        PlatformPlugin::Reset();
        GUI::Reset();
        // The panel test works out its expected places from this 1080 by 1920 size, so the two
        // must change together.
        engine::Screen::SetResolution(1080, 1920);
    }
    // This body runs before the data member and the base fixture are torn down. The settings text
    // is removed before the reload, otherwise the reload would pick up the finished test's service
    // mode again.
    ~SdkScenesTest() override {
        QVListener::initListener();
        engine::Resources::RemoveText("QVSDK_Settings");
        QVSDKSettings::Reload();
        PlatformPlugin::Reset();
        GUI::Reset();
    }

    testsupport::TempDataDir data;

    // Counts the calls recorded since the last PlatformPlugin::Reset, so a test that shares the
    // record between steps has to compare with an earlier count.
    static int CallsOf(std::string_view method) {
        const auto& calls = PlatformPlugin::calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.method == method; }));
    }

    // Walks the record from its newest entry and returns a copy of the first match's arguments. A
    // method that was not called gives an empty vector, so the tests' at(0) throws and fails the
    // test instead of reading past the end.
    static std::vector<PlatformPlugin::Arg> LastArgs(std::string_view method) {
        const auto& calls = PlatformPlugin::calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->method == method) return it->args;
        return {};
    }

    // The test scene, loaded by name with the settings' service mode, after its first frame.
    SampleScene* StartSampleScene(const std::string& serviceMode) {
        // The mode is spliced into the JSON unescaped, so it must hold no quotes or backslashes.
        // The text has to be in place before the reload, and the reload before the scene is
        // loaded, for the scene to start with this mode.
        engine::Resources::AddText("QVSDK_Settings", "{\"serviceMode\": \"" + serviceMode + "\"}");
        QVSDKSettings::Reload();
        SampleScene::Register();
        engine::SceneManager::LoadScene("SampleScene");
        Frames(2);
        engine::GameObject* object = engine::GameObject::Find("SampleScene");
        return object ? object->GetComponent<SampleScene>() : nullptr;
    }

    // A tap as a person makes it: down over the button's middle in one frame, up in the next.
    static void Tap(const std::string& label) {
        std::vector<GUI::Control> controls = GUI::controls();
        auto it =
            std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.text == label; });
        // A failed ASSERT returns from Tap only. The failure is recorded with the label, but the
        // calling test goes on to its next line.
        ASSERT_NE(it, controls.end()) << label;
        // The control's rectangle is in GUI coordinates, so it goes through ScreenRect to get the
        // point SetPointer takes.
        const engine::Vector2 at = GUI::ScreenRect(it->position).center();
        engine::Input::SetPointer(at, true);
        Frames(1);
        engine::Input::SetPointer(at, false);
        Frames(1);
    }
};

TEST_F(SdkScenesTest, TheLogoSceneShowsTheLogoAtStartAndGoesToTheNamedScene) {
    FieldLogoScene::Register();
    engine::SceneManager::RegisterScene("NextScene", [] { engine::GameObject::Create("Next"); });
    engine::SceneManager::LoadScene("LogoScene");
    Frames(2);
    engine::GameObject* logo = engine::GameObject::Find("LogoScene");
    ASSERT_TRUE(logo);
    EXPECT_EQ(CallsOf("javaShowLogoPopup"), 1);
    EXPECT_EQ(CallsOf("javaPushLog"), 1);
    EXPECT_EQ(std::get<std::string>(LastArgs("javaPushLog").at(0)), "[QVSDK] ShowLogoPopup : False");

    // The target is set first because goNextScene takes the scene to load from it. The change is
    // checked one frame later, when the new scene's object must stand and the old one's be gone.
    logo->GetComponent<FieldLogoScene>()->nextScene = "NextScene";
    logo->GetComponent<FieldLogoScene>()->goNextScene();
    Frames(1);
    EXPECT_TRUE(engine::GameObject::Find("Next"));
    EXPECT_FALSE(engine::GameObject::Find("LogoScene"));
}

TEST_F(SdkScenesTest, ThePluginsServiceModeIsHighlightedAndSentOnceOnTheFirstFrame) {
    struct Case {
        const char* settings;
        int mode;
    } cases[] = {{"Real", 1}, {"beta", 0}, {"alpha", -1}, {"", -1}};
    // The record is reset before each scene start, so the counts of one below belong to this case
    // alone.
    for (const Case& c : cases) {
        PlatformPlugin::Reset();
        SampleScene* scene = StartSampleScene(c.settings);
        ASSERT_TRUE(scene) << c.settings;
        // These further frames would raise the counts if the scene asked for or sent the mode on
        // every frame.
        Frames(5);
        EXPECT_EQ(CallsOf("javaGetServiceMode"), 1) << c.settings;
        EXPECT_EQ(CallsOf("javaSetServiceMode"), 1) << c.settings;
        EXPECT_EQ(std::get<int>(LastArgs("javaSetServiceMode").at(0)), c.mode) << c.settings;
        // Just one of the three styles may be the highlighted one. For "beta" the mode is 0, so
        // guiBeta must equal ModeStyle(true) and the other two ModeStyle(false).
        EXPECT_EQ(scene->guiAlpha, SampleScene::ModeStyle(c.mode == -1)) << c.settings;
        EXPECT_EQ(scene->guiBeta, SampleScene::ModeStyle(c.mode == 0)) << c.settings;
        EXPECT_EQ(scene->guiReal, SampleScene::ModeStyle(c.mode == 1)) << c.settings;
    }
}

TEST_F(SdkScenesTest, ThePanelIsDrawnEveryFrameAtItsPlaces) {
    ASSERT_TRUE(StartSampleScene("alpha"));
    std::vector<GUI::Control> controls = GUI::controls();
    // A label that was not drawn gives a default rectangle, which then fails the comparison with
    // its expected place.
    auto at = [&](const std::string& label) {
        auto it =
            std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.text == label; });
        return it == controls.end() ? engine::Rect() : it->position;
    };
    EXPECT_EQ(at("Alpha"), engine::Rect(10, 10, 160, 120));
    EXPECT_EQ(at("Beta"), engine::Rect(160, 10, 160, 120));
    EXPECT_EQ(at("Real"), engine::Rect(310, 10, 160, 120));
    // The wide buttons take their place from the screen height: 0.35 of 1920 puts Login's top at
    // 672, and a thirteenth of 1920 makes it about 147.7 high.
    EXPECT_EQ(at("Login"), engine::Rect(0, 1920 * 0.35f, 1080, 1920 / 13.0f));
    EXPECT_EQ(at("Agreement"), engine::Rect(0, 1920 * 0.84f, 1080, 1920 / 13.0f));
    EXPECT_EQ(at("Clear Cache"), engine::Rect(10, 1920 - 170, 300, 70));
    EXPECT_EQ(at("LogViewer"), engine::Rect(10, 1920 - 80, 300, 70));
    // The last control drawn has no label looked up here, so it is found by order. Its corner is
    // at 942, 1782 and its side is 128, which leaves 10 to the right and bottom edges.
    EXPECT_EQ(controls.back().position, engine::Rect(1080 - 138, 1920 - 138, 128, 128));
    EXPECT_EQ(controls.size(), 13u);
    Frames(1);
    // The count stays at 13 after another frame, so the list holds one frame's controls and does
    // not grow.
    EXPECT_EQ(GUI::controls().size(), 13u);
}

TEST_F(SdkScenesTest, EachButtonMakesItsRequest) {
    ASSERT_TRUE(StartSampleScene("alpha"));
    const struct {
        const char* label;
        const char* method;
    } cases[] = {
        {"Login", "javaShowLoginPopup"},          {"Logout", "javaLogout"},
        {"Promotion", "javaShowBannerTestPopup"}, {"Support", "javaShowSupportView"},
        {"Agreement", "javaShowAgreementView"},   {"Clear Cache", "javaClearAllCaches"},
        {"LogViewer", "javaShowLogViewer"},
    };
    for (const auto& c : cases) {
        // The record is not cleared between taps, so each button is judged by the rise in its own
        // method's count.
        const int before = CallsOf(c.method);
        Tap(c.label);
        EXPECT_EQ(CallsOf(c.method), before + 1) << c.label;
    }
    // The scene started in alpha, whose mode is -1, so a last argument of 0 can only come from
    // this tap.
    Tap("Beta");
    EXPECT_EQ(std::get<int>(LastArgs("javaSetServiceMode").at(0)), 0);
    EXPECT_EQ(engine::GameObject::Find("SampleScene")->GetComponent<SampleScene>()->guiBeta,
              SampleScene::ModeStyle(true));
}

TEST_F(SdkScenesTest, APointerLetGoElsewhereOrPressedElsewherePressesNothing) {
    ASSERT_TRUE(StartSampleScene("alpha"));
    // The rows overlap a little: Login spans 672 to about 819.7 and Logout begins at 806.4. Their
    // centres, about 745.8 and 880.2, each lie in one row only, so the press and the release
    // really fall on different buttons.
    const engine::Vector2 login = GUI::ScreenRect(engine::Rect(0, 1920 * 0.35f, 1080, 1920 / 13.0f)).center();
    const engine::Vector2 logout =
        GUI::ScreenRect(engine::Rect(0, 1920 * 0.42f, 1080, 1920 / 13.0f)).center();
    engine::Input::SetPointer(login, true);
    Frames(1);
    engine::Input::SetPointer(logout, false);
    Frames(1);
    EXPECT_EQ(CallsOf("javaShowLoginPopup"), 0);
    EXPECT_EQ(CallsOf("javaLogout"), 0);
}

TEST_F(SdkScenesTest, TheSdksEventsAreShownAsTheSceneSays) {
    SampleScene* scene = StartSampleScene("alpha");
    ASSERT_TRUE(scene);
    auto* listener = engine::GameObject::Create("QVListener")->AddComponent<QVListener>();
    // A null method means that only the log line is checked, and a null shown text that the call
    // is counted but its text is not compared. A row with a shown text must also name a method,
    // because the text is read from that method's last call.
    const struct {
        const char* handler;
        const char* argument;
        const char* method;  // the plug-in's alert, toast or confirm
        const char* shown;
        const char* logged;
    } cases[] = {
        {"didFailedLogin", "-3", "javaShowAlert", "로그인 실패 - code : -3", "failedLogin"},
        {"didFinishedLogout", "", "javaShowAlert", "로그아웃 성공", "finishedLogout"},
        {"didFailedLogout", "", "javaShowAlert", "로그아웃 실패", "failedLogout"},
        {"didReceivePushUrl", "http://a/b", "javaShowToastMessage", "didReceivePushUrl : http://a/b",
         "receivePushUrl : http://a/b"},
        {"didFinishedLoginForLink", "", "javaShowAlertLinkConfirm", nullptr, "finishedLoginForLink"},
        {"didReceivedBannerLink", "http://c", "javaShowAlert", "receivedBannerLink - linkURL : http://c",
         "receivedBannerLink - linkURL : http://c"},
        {"didAgreedTerms", "", nullptr, nullptr, "agreedTerms"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each row keeps an earlier row's log line from satisfying this one.
        engine::LogCapture log;
        // Several rows share javaShowAlert, hence the count beforehand. The null check is needed
        // because a string_view must not be built from a null pointer.
        const int before = c.method ? CallsOf(c.method) : 0;
        listener->OnMessage(c.handler, c.argument);
        if (c.method) {
            EXPECT_EQ(CallsOf(c.method), before + 1) << c.handler;
        }
        if (c.shown) {
            EXPECT_EQ(std::get<std::string>(LastArgs(c.method).at(0)), c.shown) << c.handler;
        }
        EXPECT_TRUE(log.Contains(c.logged)) << c.handler;
    }

    Zelt::Platform::QVSDK::Login(1000);
    Frames(1);
    // The text is copied into a string because the vector LastArgs returns is gone at the end of
    // the statement.
    const std::string alert = std::get<std::string>(LastArgs("javaShowAlert").at(0));
    const std::optional<QVUser> user = Zelt::Platform::QVSDK::getUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(alert, "로그인 성공 - type : guest IDP ID : " + user->uid + " UserKey : " + user->platformUID);
}

TEST_F(SdkScenesTest, ThePermissionAnswersGoToThePluginsLog) {
    SampleScene* scene = StartSampleScene("alpha");
    ASSERT_TRUE(scene);
    // The three answers are called directly on the scene, with no permission request made. Each
    // check reads the newest javaPushLog entry, so it must follow its call before the next answer
    // is given.
    scene->OnPermissionAllowed();
    EXPECT_EQ(std::get<std::string>(LastArgs("javaPushLog").at(0)),
              "WRITE_EXTERNAL_STORAGE is permitted NOW!!");
    scene->OnPermissionDenied();
    EXPECT_EQ(std::get<std::string>(LastArgs("javaPushLog").at(0)),
              "WRITE_EXTERNAL_STORAGE is NOT permitted...");
    scene->OnPermissionDeniedForGood();
    EXPECT_EQ(std::get<std::string>(LastArgs("javaPushLog").at(0)),
              "WRITE_EXTERNAL_STORAGE is NOT permitted and checked never ask again option");
}

}  // namespace
