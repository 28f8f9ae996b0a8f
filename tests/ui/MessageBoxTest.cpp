/*
 * Checks the panels that tell the player something: message box, toast, notice, waiting indicator
 * and loading image. A box's answer goes from the tap through the button's pop to the callback,
 * and the fixture collects the answers in order, so both their sequence and their number can be
 * compared. Pops, slides and hide delays run on engine time, so tests advance frames or seconds
 * before looking. Opening or closing a box over an unanswered one answers at once, without a
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "tests/ui/UiFixture.h"
#include "ui/LoadingImageUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/MessageUI.h"
#include "ui/WaitingUI.h"

namespace {

using uitest::UiFixture;

constexpr const char* kBox = "MainUI/Root_Overlay/Depth1000/MessageBoxUI/Box";

class MessageBoxTest : public UiFixture {
  protected:
    static std::string TextAt(std::string path) {
        engine::GameObject* o = engine::GameObject::Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    std::vector<MsgID> answers;
    // The callback holds the fixture's address, so it may only be called while the test is alive.
    MessageBoxUI::MessageCallback Record() {
        return [this](MsgID id) { answers.push_back(id); };
    }
};

TEST_F(MessageBoxTest, ATwoButtonBoxAnswersTheButtonPressed) {
    MessageBoxUI::Open(MsgType::OkCancel, Record(), "Sell the card?", "Shop", "Sell", "Keep");
    Frames(1);
    EXPECT_EQ(TextAt(std::string(kBox) + "/Title"), "Shop");
    EXPECT_EQ(TextAt(std::string(kBox) + "/TwoBtn/Ok/Text_Ok"), "Sell");
    EXPECT_EQ(TextAt(std::string(kBox) + "/TwoBtn/Cancel/Text_Cancel"), "Keep");
    // The box holds both button layouts; for two buttons the single one must not be found.
    EXPECT_EQ(engine::GameObject::Find(std::string(kBox) + "/OneBtn"), nullptr);
    testsupport::Pointer::Tap(std::string(kBox) + "/TwoBtn/Cancel");
    EXPECT_TRUE(answers.empty());  // the press pops the box first
    // Twenty frames outlast the pop, after which the box closes and answers.
    Frames(20);
    EXPECT_EQ(answers, std::vector<MsgID>{MsgID::Cancel});
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MessageBox));
    // As many frames again prove that the answer is not repeated.
    Frames(20);
    EXPECT_EQ(answers.size(), 1u);
}

// A tap every other frame comes faster than the pop a press plays (0.16 s): the first press
// answers, as the login's error box must for a player who taps on until it goes.
TEST_F(MessageBoxTest, PressesFasterThanThePopAnswerOnceAtTheFirstPopsEnd) {
    // A title of one blank stays blank, while an empty one would be replaced by a default title.
    MessageBoxUI::Open(MsgType::Ok, Record(), "[state:CONFIG]\nno answer", " ");
    Frames(1);
    int taps = 0;
    // The loop stops at the answer or when the box is gone; the limit of 30 only keeps a box that
    // never answers from hanging the test.
    for (; taps < 30 && answers.empty() && Shown(kBox); ++taps)
        testsupport::Pointer::Tap(std::string(kBox) + "/OneBtn/Ok");
    EXPECT_EQ(answers, std::vector<MsgID>{MsgID::Ok});
    EXPECT_LE(taps, 6) << "the answer comes once the first press's pop has played";
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MessageBox));
    MessageBoxUI::Open(MsgType::OkCancel, Record(), "Next", " ");
    testsupport::Pointer::Tap(std::string(kBox) + "/TwoBtn/Cancel");
    // This press lands while Cancel's pop is still playing and is ignored, so the second box adds
    // Cancel alone.
    testsupport::Pointer::Tap(std::string(kBox) + "/TwoBtn/Ok");
    Frames(20);
    EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Ok, MsgID::Cancel})) << "a box takes its first press";
}

TEST_F(MessageBoxTest, ABreakAnswersTheDefaultAndANewBoxAnswersTheOldOneFirst) {
    MessageBoxUI::Open(MsgType::OkCancel, Record(), "First", "A");
    // The first box is still unanswered, so it gets Cancel, the default of OkCancel, before the
    // second text is shown.
    MessageBoxUI::Open(MsgType::OkCancel, Record(), "Second", "B");
    EXPECT_EQ(answers, std::vector<MsgID>{MsgID::Cancel});
    EXPECT_EQ(TextAt(std::string(kBox) + "/Message"), "Second");
    // Closing counts as a break too and gives the second box its Cancel.
    MessageBoxUI::Close();
    EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Cancel, MsgID::Cancel}));
    MessageBoxUI::Open(MsgType::Ok, Record(), "Done", " ");
    EXPECT_EQ(TextAt(std::string(kBox) + "/Title"), " ");
    MessageBoxUI::Close();
    // With no box open, a second Close adds nothing; the list ends with the single Ok, the default
    // of a one-button box.
    MessageBoxUI::Close();
    EXPECT_EQ(answers, (std::vector<MsgID>{MsgID::Cancel, MsgID::Cancel, MsgID::Ok}));
}

TEST_F(MessageBoxTest, EmptyTextsTakeTheirDefaultsAndIdsOfZeroKeepThePreviousTexts) {
    MessageBoxUI::Open(MsgType::Ok, nullptr, "", "");
    EXPECT_EQ(TextAt(std::string(kBox) + "/Message"), "Message");
    EXPECT_EQ(TextAt(std::string(kBox) + "/Title"), "MessageTitle");
    EXPECT_EQ(TextAt(std::string(kBox) + "/OneBtn/Ok/Text_Ok"), Manage::Utility::GetString(900951));
    // An id of 0 leaves its text alone, so "Message" from the opening above is still there.
    MessageBoxUI::Open(MsgType::Ok, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(TextAt(std::string(kBox) + "/Message"), "Message");
}

TEST_F(MessageBoxTest, AToastStaysTwoSecondsThenSlidesOutAndCallsBackOnce) {
    int gone = 0;
    // With 0.0f passed, the toast is still up after about 1.9 s and has gone by about 2.5 s, its
    // slide included.
    MessageUI::Active(nullptr, "Reward", 0.0f, false, [&] { ++gone; });
    Frames(1);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::Message));
    Seconds(1.9);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::Message));
    Seconds(0.6);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::Message));
    EXPECT_EQ(gone, 1);
    // Waits well past the end to show that the callback does not come again.
    Seconds(3.0);
    EXPECT_EQ(gone, 1);
}

TEST_F(MessageBoxTest, ANoticeShownTwiceHidesOnceWithTheSecondCallback) {
    int first = 0, second = 0;
    MessageNotiUI::Active(std::string("Saved"), 1.0f, false, [&] { ++first; });
    Seconds(0.5);
    // The second call restarts the time at 0.5 s, so the notice hides at about 1.5 s and not at
    // 1.0: it is up at 1.2 and gone at 1.7. It also replaces the first callback, which is never
    // called.
    MessageNotiUI::Active(std::string("Saved again"), 1.0f, false, [&] { ++second; });
    Seconds(0.7);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::MessageNotiUI));
    Seconds(0.5);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MessageNotiUI));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, ANoticeHidesAfterItsTwoSecondsAcrossASceneChange) {
    // The scene creates one named object, whose presence later proves that the load took place
    // before the notice is checked.
    engine::SceneManager::RegisterScene("NextScene", [] { engine::GameObject::Create("NextRoot"); });
    int closed = 0;
    MessageNotiUI::Active(std::string("The players were changed."), 2.0f, true, [&] { ++closed; });
    Seconds(0.5);
    engine::SceneManager::LoadScene("NextScene");
    Frames(2);
    ASSERT_TRUE(Shown("NextRoot"));
    EXPECT_TRUE(MainUI::IsActiveUI(UI::MessageNotiUI)) << "its time is not over";
    // Together with the 0.5 s before the load this passes 2.0 s: the notice's time ran on through
    // the scene change and did not start again.
    Seconds(1.6);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MessageNotiUI));
    EXPECT_EQ(closed, 1);
    Seconds(2.0);
    EXPECT_EQ(closed, 1);
}

TEST_F(MessageBoxTest, TheWaitingIndicatorShowsOnTopAndBouncesItsBalls) {
    WaitingUI::Active(true);
    Frames(2);
    ASSERT_TRUE(MainUI::IsActiveUI(UI::Waiting));
    engine::GameObject* ball =
        engine::GameObject::Find("MainUI/Root_Overlay/Depth5000/WaitingUI/Balls/Ball2");
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->transform()->localPosition().x, 35.0f);
    // By now Ball2 has left its resting height, while Break below takes the indicator down without
    // a frame.
    Seconds(0.6);
    EXPECT_LT(ball->transform()->localPosition().y, 0.0f);
    WaitingUI::Break();
    EXPECT_FALSE(MainUI::IsActiveUI(UI::Waiting));
}

TEST_F(MessageBoxTest, TheLoadingImageShowsItsPercent) {
    LoadingImageUI::Open();
    LoadingImageUI::Doing(0.5f);
    EXPECT_EQ(TextAt("MainUI/Root_Camera/LoadingImageUI/Percent"), "50%");
    // The percentage is cut and not rounded, 0.999 giving 99%, so the text does not claim 100%
    // early.
    LoadingImageUI::Doing(0.999f);
    EXPECT_EQ(TextAt("MainUI/Root_Camera/LoadingImageUI/Percent"), "99%");
    LoadingImageUI::Close();
    EXPECT_FALSE(LoadingImageUI::isOpen());
    // isOpen turns false inside Close, but the object is looked for only after a frame, which its
    // removal may need.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("MainUI/Root_Camera/LoadingImageUI"), nullptr);
}

}  // namespace
