/*
 * Drives the window's input path from SDL events to the game's input, UI and application state.
 * Events go into SDL's queue, Pump takes them with the current window size, and a game frame then
 * lets the UI react. The first fixture records quits and pauses through its own hooks, while the
 * second uses the application's hooks and real popups. Several tests compare the result with the
 * same gesture made directly in screen coordinates, so letterboxing must not change what a press
 * or drag hits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/window/Letterbox.h"
#include "engine/window/WindowInput.h"
#include "tests/engine/window/SdlEvents.h"
#include "tests/support/UiTest.h"
#include "tests/ui/UiFixture.h"
#include "ui/AppMaster.h"
#include "ui/MainUI.h"
#include "ui/MenuBoxUI.h"
#include "ui/OptionBoxUI.h"

namespace {

using engine::Vector2;
using engine::window::WindowInput;
using windowtest::SdlEvents;

// Turns a point on the 1280 x 720 screen into the pixel showing it in a window of the given size,
// the reverse of what Pump has to do.
Vector2 WindowPoint(Vector2 screen, int width, int height) {
    return engine::window::ToWindow(screen, width, height, 1280, 720);
}

struct Size {
    int width, height;
};
// The game's own size, a larger one, too tall and too wide.
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {1000, 1000}, {2000, 720}};

// Member order matters here: sdl comes first, so the event queue is up and emptied before input
// exists and goes away after it. The hooks write to paused and quits, which are also built before
// input.
class WindowInputTest : public uitest::UiTest {
  protected:
    // Takes the queued events as the window's loop does, a frame after each call.
    void Frame(Size size) {
        // Pump goes before the frame, so that the UI sees the new input in that same frame.
        input.Pump(size.width, size.height);
        Frames(1);
    }
    // Runs frames while events are still queued, since a press and its release may be taken in
    // separate frames. The limit of 10 stops the loop if the queue never empties, and the last
    // frame lets the UI act on the final event.
    void Drain(Size size) {
        for (int i = 0;
             i < 10 && SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0; ++i)
            Frame(size);
        Frame(size);
    }

    SdlEvents sdl;
    std::vector<bool> paused;
    int quits = 0;
    WindowInput input{{[this] { ++quits; }, [this](bool p) { paused.push_back(p); }}};
};

// Five buttons, four near the corners and one in the middle, and a slider across the top.
constexpr const char* kButtons[] = {"TopLeft", "TopRight", "BottomLeft", "BottomRight", "Middle"};
// Positions count from the centre of the 1280 x 720 canvas with y up. TopLeft at (-500, 250) is
// therefore centred on screen (140, 610) and covers x 80 to 200 and y 580 to 640.
std::string Board() {
    return uitest::Canvas(R"(
        {"name": "TopLeft", "rect": {"anchoredPosition": [-500, 250], "sizeDelta": [120, 60]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "TopRight", "rect": {"anchoredPosition": [500, 250], "sizeDelta": [120, 60]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "BottomLeft", "rect": {"anchoredPosition": [-500, -250], "sizeDelta": [120, 60]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "BottomRight", "rect": {"anchoredPosition": [500, -250], "sizeDelta": [120, 60]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Middle", "rect": {"sizeDelta": [120, 60]}, "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Slider", "rect": {"anchoredPosition": [0, 150], "sizeDelta": [400, 20]},
         "components": [{"type": "Image"}, {"type": "Slider", "minValue": 0, "maxValue": 10,
                                            "handleRect": "Handle Area/Handle"}],
         "children": [
           {"name": "Handle Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "children": [{"name": "Handle", "rect": {"sizeDelta": [20, 20]}, "components": [{"type": "Image"}]}]}]},
        {"name": "Field", "rect": {"anchoredPosition": [0, -150], "sizeDelta": [300, 40]},
         "components": [{"type": "Image"}, {"type": "InputField"}]})");
}

TEST_F(WindowInputTest, AClickInTheWindowPressesWhatTheWalksPressAtTheSamePlace) {
    Make("Test/Board", Board());
    std::map<std::string, int> clicks;
    for (const char* name : kButtons)
        Find<engine::Button>(std::string("Canvas/") + name)->onClick().AddListener([&clicks, name] {
            ++clicks[name];
        });
    for (const Size size : kSizes)
        for (const char* name : kButtons) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", " << name);
            clicks.clear();
            const Vector2 at = testsupport::Pointer::CenterOf(std::string("Canvas/") + name);
            // The object the walk's press at that point meets first.
            const auto hits = engine::EventSystem::RaycastAll(at);
            // The button must be the front hit at its own centre; otherwise a missing click would
            // say nothing about the window's conversion.
            ASSERT_FALSE(hits.empty());
            ASSERT_EQ(hits.front().gameObject->name(), name);
            // Down and up before the loop takes either: still a press, then a release.
            SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint(at, size.width, size.height));
            SdlEvents::Mouse(SDL_MOUSEBUTTONUP, WindowPoint(at, size.width, size.height));
            Drain(size);
            // Comparing the whole map also catches a click that reached a second button, or one
            // counted twice.
            EXPECT_EQ(clicks, (std::map<std::string, int>{{name, 1}}));
        }
}

// The frame of a 2000 x 720 window starts at x 360, so x 300 is in the left bar. If the picture
// were stretched over the window instead, the point would be screen (192, 620), inside TopLeft,
// and the click would count.
TEST_F(WindowInputTest, APressInABarPressesNothing) {
    Make("Test/Board", Board());
    int clicks = 0;
    Find<engine::Button>("Canvas/TopLeft")->onClick().AddListener([&] { ++clicks; });
    // The top left button's left edge, in the bar beside the frame of a wide window.
    SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, {300, 100});
    SdlEvents::Mouse(SDL_MOUSEBUTTONUP, {300, 100});
    Drain({2000, 720});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
}

TEST_F(WindowInputTest, ADragInAResizedWindowMovesTheSliderAsTheWalksDragDoes) {
    Make("Test/Board", Board());
    auto* slider = Find<engine::Slider>("Canvas/Slider");
    // The track runs from x 440 to 840 on the screen, at y 510.
    testsupport::Pointer::Drag({540, 510}, {740, 510}, 4);
    const float walked = slider->value();
    // The track is 400 wide and stands for 0 to 10, so the drag's end gives (740 - 440) / 400 * 10
    // = 7.5.
    ASSERT_NEAR(walked, 7.5f, 1e-3f);
    for (const Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        // Back to 0, so that the value left by the previous size cannot pass for this one's
        // result.
        slider->SetValue(0.0f);
        SdlEvents::Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint({540, 510}, size.width, size.height));
        // The press gets its own frame before the pointer moves, so the slider has taken hold when
        // the first of the four steps of 50 arrives.
        Frame(size);
        for (int i = 1; i <= 4; ++i) {
            SdlEvents::Mouse(SDL_MOUSEMOTION, WindowPoint({540.0f + 50.0f * static_cast<float>(i), 510},
                                                          size.width, size.height));
            Frame(size);
        }
        SdlEvents::Mouse(SDL_MOUSEBUTTONUP, WindowPoint({740, 510}, size.width, size.height));
        Drain(size);
        // A window pixel is more than a screen pixel in the smaller frames.
        EXPECT_NEAR(slider->value(), walked, 0.05f);
    }
}

// SDL's finger ids, 71 to 73 here, are mapped to small ids of the game's own. The finger that goes
// down while the pointer is free also acts as the left mouse button and sets mousePosition.
TEST_F(WindowInputTest, TheFirstFingerIsThePointerAndTheNextAreTouchesAfterIt) {
    const Size size{2000, 720};
    SdlEvents::Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f);
    Frame(size);
    SdlEvents::Finger(SDL_FINGERDOWN, 72, 0.25f, 0.25f);
    Frame(size);
    ASSERT_EQ(engine::Input::touches().size(), 2u);
    EXPECT_EQ(engine::Input::touches()[0].fingerId, 0);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_NEAR(engine::Input::mousePosition().x, 640, 0.5f);
    EXPECT_NEAR(engine::Input::mousePosition().y, 360, 0.5f);
    EXPECT_EQ(engine::Input::touches()[1].fingerId, 1);
    // A quarter across the wide window is 140 pixels into its frame, past the 360 of the bar.
    EXPECT_NEAR(engine::Input::touches()[1].position.x, 140, 0.5f);
    EXPECT_NEAR(engine::Input::touches()[1].position.y, 540, 0.5f);
    // Lifting the pointer finger does not promote the second one: it stays a touch, and the mouse
    // button is up although a finger is still down.
    SdlEvents::Finger(SDL_FINGERUP, 71, 0.5f, 0.5f);
    Frame(size);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Input::touchCount(), 1);
    // The pointer is free again: the next finger down is it.
    SdlEvents::Finger(SDL_FINGERDOWN, 73, 0.5f, 0.5f);
    Frame(size);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Input::touchCount(), 2);
}

TEST_F(WindowInputTest, EscapeAndBackspaceAreTheBackKeyButBackspaceDeletesInAFocusedTextBox) {
    Make("Test/Board", Board());
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        SdlEvents::Key(key);
        // One pump and one frame, because GetKeyDown holds just for the frame in which the key
        // went down. The extra frame at the end of the loop lets it lapse before the next key.
        input.Pump(1280, 720);
        Frames(1);
        EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape)) << key;
        Frames(1);
    }
    auto* field = Find<engine::InputField>("Canvas/Field");
    // Focus decides what Backspace means, so the field has to be focused before the key is queued.
    testsupport::Pointer::Tap("Canvas/Field");
    ASSERT_TRUE(field->isFocused());
    SdlEvents::Text("Rovers");
    SdlEvents::Key(SDLK_BACKSPACE);
    Drain({1280, 720});
    EXPECT_EQ(field->text(), "Rover");
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    SdlEvents::Key(SDLK_RETURN);
    Drain({1280, 720});
    EXPECT_FALSE(field->isFocused());
}

// The hook is told of changes, not of events. Focus loss followed by minimising is one pause,
// restoring followed by focus is one resume, and the last focus loss pauses again, which gives
// true, false, true.
TEST_F(WindowInputTest, MinimisingOrLeavingTheWindowPausesOnceAndComingBackResumesOnce) {
    SdlEvents::Window(SDL_WINDOWEVENT_FOCUS_LOST);
    SdlEvents::Window(SDL_WINDOWEVENT_MINIMIZED);
    SdlEvents::Window(SDL_WINDOWEVENT_RESTORED);
    SdlEvents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    SdlEvents::Window(SDL_WINDOWEVENT_FOCUS_LOST);
    SdlEvents::Quit();
    Drain({1280, 720});
    EXPECT_EQ(paused, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(quits, 1);
}

class WindowAppTest : public uitest::UiFixture {
  protected:
    SdlEvents sdl;
    WindowInput input{WindowInput::AppHooks()};
};

// Both popups are open with OptionBoxUI opened last, so Escape has to close that one and leave
// MenuBoxUI for Backspace.
TEST_F(WindowAppTest, TheBackKeyClosesTheTopPopupFirst) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    engine::Screen::SetFramesDrawn(true);  // the window's frames
    AppMaster::appMgr();
    ASSERT_NE(MenuBoxUI::Open(), nullptr);
    ASSERT_NE(OptionBoxUI::Open(), nullptr);
    Frames(1);
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        // The app takes the back key at most once every half second.
        Seconds(0.6);
        SdlEvents::Key(key);
        input.Pump(1280, 720);
        Frames(1);
        if (key == SDLK_ESCAPE) {
            EXPECT_FALSE(MainUI::IsActiveUI(UI::OptionBoxUI));
            EXPECT_TRUE(MainUI::IsActiveUI(UI::MenuBoxUI));
        }
    }
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MenuBoxUI));
}

TEST_F(WindowAppTest, ClosingTheWindowQuitsTheAppWithItsSettingsSaved) {
    testsupport::TempDataDir data;
    engine::SettingsStore::Reload();
    engine::SettingsStore::SetInt("TouchSens", 42);
    SdlEvents::Quit();
    input.Pump(1280, 720);
    EXPECT_TRUE(engine::Application::quitRequested());
    // Reading the store again drops the value held in memory, so 42 can come back only if the quit
    // had it written.
    engine::SettingsStore::Reload();
    EXPECT_EQ(engine::SettingsStore::GetInt("TouchSens"), 42);
    // The quit request belongs to the whole application and would otherwise still be set in later
    // tests.
    engine::Application::ResetQuit();
}

}  // namespace
