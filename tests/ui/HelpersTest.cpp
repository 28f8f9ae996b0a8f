/*
 * Covers the small UI helpers: colour tags and text clean-up, the RefreshUI registry, and the
 * timers that count down on labels. The first tests call static helpers directly, while
 * ContentTimerTest swaps in a short string table and builds a timer with a label below it. Much of
 * the state is shared, such as the tables, the language and the registry, so the order of set-up
 * matters and the language is put back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "tables/AppString.h"
#include "tables/StringTBL.h"
#include "tests/ui/UiFixture.h"
#include "ui/ContentTimerUI.h"
#include "ui/ContentsColorTBL.h"
#include "ui/PastTimer.h"
#include "ui/UIColor.h"
#include "ui/UILabel.h"
#include "ui/UIUtil.h"

namespace {

using uitest::UiFixture;

class HelpersTest : public UiFixture {};

TEST_F(HelpersTest, TextsExpandLineBreaksAndRegisteredColourIds) {
    Forget();  // the UI root's labels have loaded the shipped tables
    // Id 12 is orange, given as parts of 1, 0.5 and 0. Half of 255 is 127.5, which is cut to 127,
    // hence FF7F00 in the expected text.
    engine::Resources::AddText("TBL/Machanism/ContentsColor", "12,0,orange,1,0.5,0\n");
    ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
    // The colour register is filled after the table it depends on has been loaded.
    ColorRegister::Initialize(0);
    engine::GameObject* go = engine::GameObject::Create("Label");
    auto* text = go->AddComponent<engine::Text>();
    // The doubled backslash puts a backslash and an n in the text, as a table would, and SetText
    // turns them into a real line break. Id 99 is not registered, so its opening tag stays as
    // written, though its closing tag is still changed.
    UIUtil::SetText(text, "Gold<colorid=#12>+500</colorid>\\nDone <colorid=#99>x</colorid>");
    EXPECT_EQ(text->text(), "Gold<color=#FF7F00>+500</color>\nDone <colorid=#99>x</color>");
    UIUtil::SetText(text, "");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(UIUtil::SetText(static_cast<engine::Text*>(nullptr), "x"), nullptr);
}

TEST_F(HelpersTest, ColoursAndNames) {
    UIColor c(1.0f, 0.5f, 0.0f);
    EXPECT_EQ(c, UIColor(255, 127, 0, 255));
    EXPECT_EQ(c.ToString(), "FF7F00");
    EXPECT_EQ(c.ToString("Ace"), "[FF7F00]Ace[-]");
    // Parts above 255 are held at 255 and do not wrap round.
    EXPECT_EQ(UIColor(300, 0, 0).r, 255);
    EXPECT_EQ(UIColor(), UIColor(0, 0, 0, 255));
    // Short names are spaced out, with five spaces between two letters and three between three; a
    // name of five letters is left alone.
    EXPECT_EQ(UIUtil::ConvertName("AB"), "A     B");
    EXPECT_EQ(UIUtil::ConvertName("ABC"), "A   B   C");
    EXPECT_EQ(UIUtil::ConvertName("ABCDE"), "ABCDE");
    // A carriage return with its line feed counts as one break and gives one space.
    EXPECT_EQ(UIUtil::RemoveNewLine("a\nb\r\nc"), "a b c");
}

TEST_F(HelpersTest, ARefreshKeyUpdatesTwoPanelsAndOneShotEntriesRunOnce) {
    int roster = 0, viewer = 0, once = 0;
    std::vector<bool> shows;
    // The std::function is spelled out so that the overload taking a bool is chosen. Action is
    // called without a value below, and the callback then gets false.
    RefreshUI::Register("RosterScene", RefreshType::ItemBox_Show, std::function<void(bool)>([&](bool v) {
                            ++roster;
                            shows.push_back(v);
                        }),
                        false, false);
    RefreshUI::Register(
        "EmblemTakeon", RefreshType::Emblem_Takeon, [&] { ++viewer; }, false);
    RefreshUI::Register(
        "RosterScene", RefreshType::Emblem_Takeon, [&] { ++roster; }, false);
    // The final true marks an entry that is dropped after its first run, so two actions leave it
    // at 1.
    RefreshUI::Register(
        "Once", RefreshType::Emblem_Takeon, [&] { ++once; }, true);
    RefreshUI::Action(RefreshType::Emblem_Takeon);
    RefreshUI::Action(RefreshType::Emblem_Takeon);
    EXPECT_EQ(viewer, 2);
    EXPECT_EQ(roster, 2);
    EXPECT_EQ(once, 1);
    RefreshUI::Action(RefreshType::ItemBox_Show);
    EXPECT_EQ(shows, std::vector<bool>{false});
    // Removing a name drops everything registered under it, here two entries. The roster stays at
    // 3, from two emblem actions and one item box action, while the viewer still gets its third.
    RefreshUI::Remove("RosterScene");
    RefreshUI::Action(RefreshType::ItemBox_Show);
    RefreshUI::Action(RefreshType::Emblem_Takeon);
    EXPECT_EQ(roster, 3);
    EXPECT_EQ(viewer, 3);
    ASSERT_NE(RefreshUI::main(), nullptr);
    EXPECT_EQ(RefreshUI::main()->count(), 2);
    RefreshUI::Remove();
    EXPECT_EQ(RefreshUI::main()->count(), 1);
}

class ContentTimerTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The shipped UI's first label loaded the shipped texts; these few replace them.
        StringTBL::Inst().Destroy();
        AssetLoader::UnLoadResc();
        engine::Resources::AddText(
            "TBL/Machanism/String",
            "900964,{0}h,{0}h,,,\n900965,{0}m,{0}m,,,\n900966,{0}d,{0}d,,,\n"
            "900967,{0}s,{0}s,,,\n900968,{0} left,{0} left,,,\n900969,{0} ago,{0} ago,,,\n");
        engine::Resources::AddText("AppStringTBL", "");
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        AppString::Initialize();
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
        panel = engine::GameObject::Create<engine::RectTransform>("Timer");
        timer = panel->AddComponent<ContentTimerUI>();
        // Nothing hands this label to the timer; being a child of the timer's panel is what lets
        // the text reach it.
        label = engine::GameObject::Create<engine::RectTransform>("Label", panel->transform())
                    ->AddComponent<Zelt::UI::UILabel>();
    }
    void TearDown() override {
        // The language is set through a static call and would carry over into later tests if it
        // were not put back.
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::KOR));
        AppString::Destroy();
        UiFixture::TearDown();
    }
    engine::GameObject* panel = nullptr;
    ContentTimerUI* timer = nullptr;
    Zelt::UI::UILabel* label = nullptr;
};

TEST_F(ContentTimerTest, TheRemainingTimeTicksOnceASecondAndFinishesOnce) {
    int finished = 0;
    timer->Apply(90, 0, true);
    // Set after Apply, because Apply drops a handler that was there before.
    timer->onFinish = [&] { ++finished; };
    std::string first = label->text();
    EXPECT_EQ(first, "1m 30s left");
    Seconds(1.05);
    EXPECT_NE(label->text(), first);
    // 91.05 s have passed in all, just over the 90 s applied. The further 5 s show that the end is
    // not announced again.
    Seconds(90.0);
    EXPECT_EQ(finished, 1);
    Seconds(5.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ContentTimerTest, TheTextsCountDownAcrossMidnight) {
    // The fixture's clock starts at noon, so 11:59:30 more brings it to half a minute before
    // midnight, and a 60 s timer ends on the next day.
    clockOffset = engine::TimeSpan::FromSeconds(11 * 3600 + 59 * 60 + 30);  // 23:59:30
    timer->Apply(60, 0, true);
    // Builds the text from the end date and the current clock, so the label is checked against the
    // shared formatting as well as a fixed string.
    auto expected = [&] {
        return Manage::Utility::GetStringFormat(900968,
                                                Manage::Utility::ToTime(ExpireTimer{timer->endDate()}));
    };
    EXPECT_EQ(label->text(), "1m 0s left");
    EXPECT_EQ(label->text(), expected());
    EXPECT_EQ(timer->endDate().ToString("yyyy.MM.dd HH:mm:ss"), "2026.03.02 00:00:30");
    // The clock now reads 00:00:01 on the new day, 29 s before the end at 00:00:30. The minute
    // part disappears once it is zero.
    Seconds(31.0);
    EXPECT_EQ(engine::DeviceClock::Now().ToString("dd HH:mm"), "02 00:00");
    EXPECT_EQ(label->text(), "29s left");
    EXPECT_EQ(Manage::Utility::ToTime(ExpireTimer{timer->endDate()}), Manage::Utility::ToPastTime(29));
    // Changing the type keeps the same 29 s and only swaps the wrapper from "left" to "ago".
    timer->SetType(TimerTextType::AfterTime);
    EXPECT_EQ(timer->GetTimeString(), "29s ago");
}

TEST_F(ContentTimerTest, TwoAppliesLeaveOneTickAndOnFinishBeforeApplyIsDropped) {
    int finished = 0;
    timer->onFinish = [&] { ++finished; };
    // The first Apply discards the handler set above, so neither run may count, although 3 s is
    // enough for both to end.
    timer->Apply(1, 0, true);
    timer->Apply(1, 0, true);
    Seconds(3.0);
    EXPECT_EQ(finished, 0);
    timer->Apply(1, 0, true);
    // Set after the last Apply, the handler is kept and runs exactly once.
    timer->onFinish = [&] { ++finished; };
    Seconds(3.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ContentTimerTest, PastTimerReadsItsParts) {
    PastTimer past;
    // 3700 s are 1 hour (3600), 1 minute (60) and 40 seconds. totalMinutes is the whole span, 3700
    // / 60 = 61.67, while minutes is only the part left after the hours.
    past.Active(3700);
    EXPECT_EQ(past.hours(), 1);
    EXPECT_EQ(past.minutes(), 1);
    EXPECT_EQ(past.seconds(), 40);
    EXPECT_NEAR(past.totalMinutes(), 61.67, 0.01);
}

}  // namespace
