/*
 * Puts the in-match panels over a real match and checks what they show and when they hide. The
 * fixture starts a match and hangs a canvas with a MatchView on it, so that a panel made under the
 * canvas finds the match by looking up its parents. The tests then call a panel's entry points
 * directly, with the match stepped where state or time matters. The device clock reads a value
 * held by the fixture, so a notice's lifetime follows the stepped frames and not real time.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/DateTime.h"
#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/TimeSpan.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectPool.h"
#include "foundation/GameSetting.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerObject.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameStateUI.h"
#include "match/flow/GameUtil.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchInfo.h"
#include "match/skill/SkillInfo.h"
#include "model/PlayerBase.h"
#include "screens/match/MatchScenes.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/GameErrorUI.h"
#include "ui/GameFeedbackItemUI.h"
#include "ui/GameFeedbackUI.h"
#include "ui/GameOptionUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/MatchView.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"

namespace {

using S = GameStateType;

// The in-match panels over a match entered through the match scene.
class MatchPanelsTest : public DrawnMatchSuite {
  protected:
    void SetUp() override {
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        // The source captures the fixture itself, so TearDown has to clear it before the fixture
        // is destroyed.
        engine::DeviceClock::SetSource([this] { return now; });
        ASSERT_TRUE(StartMatch(2));
        // The view keeps the manager of the match just started, which is why the canvas comes
        // after StartMatch.
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
    }
    void TearDown() override {
        engine::LogCapture quiet;
        // The handle is still empty when a failed start ended SetUp early, since TearDown runs
        // even then.
        if (engine::GameObject* go = canvas.get()) engine::GameObject::Destroy(go);
        DrawnMatchSuite::TearDown();
        engine::DeviceClock::SetSource(nullptr);
    }
    template <typename T>
    T* Make(const char* name) {
        return UIBase::MakeUI<T>(canvas->transform(), UIResc("GamePlay", name), true);
    }
    // Steps frames of the match clock and the device clock together.
    void Pass(float seconds) {
        // Adding 0.02f repeatedly is not exact, so the number of frames can be one off; callers
        // should keep a margin from the limit they test.
        for (float t = 0.0f; t < seconds; t += 0.02f) {
            // The clock moves before the step, so the frame already sees its new time.
            now = now + engine::TimeSpan{200000};  // 0.02 s
            match.Step();
        }
    }
    // The team's current pitcher owns the skill, so a notice is expected to carry his level and
    // name.
    static SkillInfo SkillOf(Match::Team* team) { return {team->pitcher(), "Iron Arm"}; }

    engine::Handle<engine::GameObject> canvas;
    // A fixed start keeps the panels' times independent of the day the test runs.
    engine::DateTime now = engine::DateTime::FromOADate(46023.0);
};

// A panel asks the nearest view above it for its match; without one it shows none, whatever
// match the thread runs.
TEST_F(MatchPanelsTest, APanelShowsTheMatchOfTheViewAboveItNotTheThreadsCurrentOne) {
    engine::LogCapture quiet;
    GameFeedbackUI* panel = Make<GameFeedbackUI>("GameFeedbackUI");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(MatchView::GameOf(*panel), match.gameMgr());
    EXPECT_EQ(MatchView::InfoOf(*panel), match.gameMgr()->gameInfo.get());
    // This manager is never started: it serves as a second address to tell apart from the running
    // match.
    GameManager other;
    engine::GameObject* nested = engine::GameObject::Create("Nested");
    nested->transform()->SetParent(canvas->transform(), false);
    nested->AddComponent<MatchView>()->gameMgr = &other;
    // The panel now has two views above it, the nested one and the canvas's, and the nearer has to
    // win.
    panel->transform()->SetParent(nested->transform(), false);
    EXPECT_EQ(MatchView::GameOf(*panel), &other);
    // Detached from every view, the panel must report no match although one is still running.
    panel->transform()->SetParent(nullptr, false);
    EXPECT_EQ(MatchView::GameOf(*panel), nullptr);
    EXPECT_EQ(MatchView::InfoOf(*panel), nullptr);
    // The panel no longer hangs under the canvas, so TearDown would not remove it. The nested view
    // goes here too, before the local manager it points at leaves scope.
    engine::GameObject::DestroyImmediate(panel->gameObject());
    engine::GameObject::DestroyImmediate(nested);
}

TEST_F(MatchPanelsTest, AnOpponentsSkillShowsANoticeForThreeSecondsFromAPoolOfFivePlusFive) {
    engine::LogCapture log;
    GameFeedbackUI* panel = Make<GameFeedbackUI>("GameFeedbackUI");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->goPool.get(), nullptr);
    EXPECT_EQ(panel->goPool->idleCount(), GameFeedbackUI::kPoolSize);

    // Marking the home side as the user's makes the away side the opponent for the rest of the
    // test.
    Match::Instance::homeTeam()->teamInfo->myTeam = true;
    panel->Apply(GameFeedbackType::Skill, SkillOf(Match::Instance::homeTeam()));
    EXPECT_TRUE(panel->lstItem.empty()) << "the user's own skill makes no notice";

    // Five notices empty the pool, the sixth adds five more and takes one: 5 + 5 - 6 leaves 4
    // idle.
    for (int i = 0; i < 6; ++i) panel->Apply(GameFeedbackType::Skill, SkillOf(Match::Instance::awayTeam()));
    ASSERT_EQ(panel->lstItem.size(), 6u);
    EXPECT_EQ(panel->goPool->idleCount(), 4) << "the sixth notice grew the pool by five";
    GameFeedbackItemUI* first = panel->lstItem.front().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->label_Text->text(),
              fmt::format("Lv.{0} {1}: Iron Arm", Match::Instance::awayTeam()->pitcher()->playerBase->level,
                          Match::Instance::awayTeam()->pitcher()->name()));

    // All six notices were made at the same clock time, so they expire together; the two passes
    // reach about 2.9 s and 4.0 s, on either side of the limit.
    Pass(2.9f);
    EXPECT_EQ(panel->lstItem.size(), 6u) << "still shown just short of 3 s";
    EXPECT_TRUE(first->isShowing);
    Pass(1.1f);
    EXPECT_TRUE(panel->lstItem.empty());
    // Everything is back, the five added by the growth included: the pool does not shrink again.
    EXPECT_EQ(panel->goPool->idleCount(), 10);
}

TEST_F(MatchPanelsTest, ACarelessPitchShowsItsMarkOverThePitcherOnlyWhileTheBallFlies) {
    engine::LogCapture log;
    GameErrorUI* panel = Make<GameErrorUI>("GameErrorUI");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->eff_CenterPitch.get(), nullptr);
    ASSERT_TRUE(StepTo(S::Throw));
    // The kind of pitch is written in by hand, as a played pitch could not be counted on to be
    // careless; OnEnter is then called again to make the panel read it.
    Match::Instance::gameInfo()->pitchInfo.carelessPitch = CarelessPitchType::CenterPitch;
    panel->OnEnter(S::Throw);
    EXPECT_TRUE(panel->isActive());
    EXPECT_TRUE(panel->eff_CenterPitch->activeSelf());
    EXPECT_FALSE(panel->eff_WilidPitch->activeSelf());
    ASSERT_NE(panel->parents.get(), nullptr);
    EXPECT_FLOAT_EQ(panel->eff_CenterPitch->transform()->localScale().x, GameErrorUI::kOpponentScale);
    // The mark belongs to the UI while its anchor stands in the world, so it has to sit at the
    // anchor's projection; the depth is not compared.
    const engine::Vector3 screen = GameUtil::GameWorldToScreen(panel->parents->position());
    EXPECT_FLOAT_EQ(panel->eff_CenterPitch->transform()->position().x, screen.x);
    EXPECT_FLOAT_EQ(panel->eff_CenterPitch->transform()->position().y, screen.y);

    Match::Instance::gameInfo()->pitchInfo.carelessPitch = CarelessPitchType::HitByPitch;
    panel->OnEnter(S::Throw);
    EXPECT_FALSE(panel->eff_CenterPitch->activeSelf()) << "a pitch at the batter is no careless mark";
    // The pitch information is unchanged here, so it is the change of state alone that closes the
    // panel.
    panel->OnEnter(S::TurnEnd);
    EXPECT_FALSE(panel->isActive());
}

TEST_F(MatchPanelsTest, TheOptionPanelCyclesTheStoredQualityAndLogsTheFrameTimes) {
    engine::LogCapture log;
    GameOptionUI* panel = Make<GameOptionUI>("GameOptionUI");
    ASSERT_NE(panel, nullptr);
    // Starting from the highest value makes the first click wrap round: the stored setting goes 2,
    // 0, 1, 2, 0.
    GameSetting::UpdateSetting(SettingType::QualitySetting, 2, true);
    panel->Refresh();
    EXPECT_EQ(panel->txt_Quality->text(), "High");
    for (const char* expected : {"Low", "Medium", "High", "Low"}) {
        panel->OnClickQuality();
        EXPECT_EQ(panel->txt_Quality->text(), expected);
    }
    // The labels alone would not show that the clicks reached the settings, so the stored value is
    // read back.
    EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::QualitySetting), 0);

    EXPECT_FALSE(panel->txt_Log->gameObject()->activeSelf());
    panel->OnClickLogOn();
    EXPECT_EQ(panel->txt_LogOn->text(), "ON");
    // The panel is updated by hand once for each match frame, giving it a run of frames to
    // measure.
    for (int i = 0; i < 60; ++i) {
        match.Step();
        panel->OnUpdate(match.gameMgr()->GetGameState());
    }
    // The figures are measured and differ between runs, so they are checked for being positive and
    // for appearing in the text to one decimal, as 16.66 would read "16.7 ms".
    EXPECT_GT(panel->lastFPS, 0);
    EXPECT_GT(panel->lastTime, 0.0f);
    EXPECT_NE(panel->txt_Log->text().find(fmt::format("{0:.1f} ms", panel->lastTime)), std::string::npos);
}

TEST_F(MatchPanelsTest, TheUiRootOpensItsFeedbackPanelIntoItsSlotAndTheStateList) {
    engine::LogCapture log;
    GamePlaySceneUI* root = Make<GamePlaySceneUI>("GamePlaySceneUI");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->capacity(), GamePlaySceneUI::SlotCount);
    EXPECT_EQ(root->CreateModuleUI(PlayModuleType::None), nullptr) << "a kind of match without a module UI";
    GameFeedbackUI* feedback = root->ActiveFeedback();
    ASSERT_NE(feedback, nullptr);
    EXPECT_EQ(root->uiFeedback(), feedback);
    // Opening the panel must also enter it in the state list, once, beside filling the root's own
    // slot.
    ASSERT_EQ(root->gameStateUI()->gsUIs.size(), 1u);
    EXPECT_EQ(root->gameStateUI()->gsUIs.front(), feedback);

    // The marker is never handed to the root, which has to find it in the scene for itself.
    engine::GameObject* marker = engine::GameObject::Create("HITPOS");
    root->OnEnter(S::TurnEnd);
    EXPECT_EQ(marker->transform()->position(), engine::Vector3::down()) << "below the ground";
    root->Clear();
    EXPECT_EQ(root->gameStateUI(), nullptr);
}

}  // namespace
