/*
 * Drives the tutorial's client side against a local server and checks what each end holds
 * afterwards. The fixture seeds a club whose tutorial has not begun and logs it in; its tests then
 * work through the TutorialManager singleton, the running script or the guide's box. A save is a
 * request answered some frames later, so the engine is stepped until the answer is in before the
 * club's stored progress is read back. The manager is shared by everything in the process, which
 * is why a second login within a test is preceded by Initialize.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "screens/common/TutorialManager.h"
#include "screens/common/TutorialSetInfo.h"
#include "screens/content/TutorialGroupUI.h"
#include "tables/TutorialStepData.h"
#include "tables/TutorialStepListData.h"
#include "tables/TutorialStepTBL.h"
#include "tests/screens/content/QuestFixture.h"
#include "ui/MenuBoxUI.h"
#include "ui/TutorialItemUI.h"
#include "ui/TutorialModelItemUI.h"
#include "ui/UIBaseMake.h"

namespace {

using questtest::QuestFixture;

class TutorialTest : public QuestFixture {
  protected:
    // A new account: the tutorial waits to be played from its first contents.
    void SetUp() override {
        key = Seed("tutorial-a", [](Net::AccountMessages::GameData& game) {
            game.tutorialState = static_cast<std::uint8_t>(TutorialStateType::Wait);
            game.tutorialContents = 0;
            game.tutorialStep = 0;
        });
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // login.
        ASSERT_TRUE(LogIn("tutorial-a"));
    }
    // True once no update request is waiting, which says it was answered, not that it was
    // accepted: a refused save satisfies it too. Where success matters, unsavedProgress is checked
    // as well.
    static bool Saved() { return !Packet::IsLock(PROTOCOL_TYPE::R_TUTORIAL_UPDATE); }
    // Runs `sql` on the server's store, on its thread.
    void OnStore(const char* sql) {
        local->Call([&] { sqlite3_exec(local->accounts().database(), sql, nullptr, nullptr, nullptr); });
    }

    // The club's user key from Seed, by which the stored progress is read back.
    int key = 0;
};

TEST_F(TutorialTest, ANewAccountStartsAtTheMatchAndEachSavedContentsResumesAfterALogin) {
    TutorialManager& tutorial = TutorialManager::Inst();
    // The seeded contents 0 and step 0 come up as the first contents at step 1.
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::InGame);
    EXPECT_EQ(tutorial.tutorialStepNo(), 1);
    EXPECT_TRUE(tutorial.isTutorial());
    // Contents 1 is the match a new account begins with, so the saves run from 2 to the last, 6.
    for (int contents = 2; contents <= 6; ++contents) {
        tutorial.SaveProgress(contents, 1);
        tutorial.SetTutorial(contents, 1);
        ASSERT_TRUE(StepUntil(Saved));
        EXPECT_EQ(tutorial.tutorialState(), TutorialStateType::Doing);
        EXPECT_FALSE(tutorial.unsavedProgress());
        const Net::AccountMessages::GameData stored = StoredGame(key);
        EXPECT_EQ(stored.tutorialContents, contents);
        EXPECT_EQ(stored.tutorialStep, 1);
        // A restart in the middle of the contents comes back to its first step.
        tutorial.Initialize();
        // The same device name leads back to the same club, so the second pass, for instance, must
        // resume at contents 3, step 1.
        ASSERT_TRUE(LogIn("tutorial-a"));
        EXPECT_EQ(tutorial.contentsID(), contents);
        EXPECT_EQ(tutorial.tutorialStepNo(), 1);
    }
}

TEST_F(TutorialTest, ARefusedSaveIsLoggedAndSentAgainAtTheNextContents) {
    TutorialManager& tutorial = TutorialManager::Inst();
    // Made before the save, so that the refusal's message falls within its lifetime.
    engine::LogCapture log;
    // The store is busy: the server cannot take the save.
    OnStore("BEGIN");
    tutorial.SaveProgress(2, 1);
    // Met here by the refusal, whose answer also releases the request.
    ASSERT_TRUE(StepUntil(Saved));
    // The transaction has to be closed before the next save goes out, or that one would meet the
    // same busy store.
    OnStore("ROLLBACK");
    EXPECT_TRUE(log.Contains("OnRecv_A_TUTORIAL_UPDATE Error"));
    ASSERT_TRUE(tutorial.unsavedProgress());
    EXPECT_EQ(StoredGame(key).tutorialContents, 0);
    // The hand-over to the next contents sends it again.
    tutorial.SetTutorial(TutorialContentsType::LeagueReward, 1);
    // No SaveProgress is called again, so contents 2 can reach the store only through the resend
    // that SetTutorial sets off.
    ASSERT_TRUE(StepUntil([] { return Saved() && !TutorialManager::Inst().unsavedProgress(); }));
    EXPECT_EQ(StoredGame(key).tutorialContents, 2);
}

TEST_F(TutorialTest, ASaveMadeWhileAnotherIsUnansweredFollowsItsAnswer) {
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.SaveProgress(4, 1);
    // Made with no engine step in between, so the save of 4 is still unanswered and 5 has to wait
    // its turn.
    tutorial.SaveProgress(5, 1);
    EXPECT_TRUE(Packet::IsLock(PROTOCOL_TYPE::R_TUTORIAL_UPDATE)) << "one request at a time";
    // A free request alone could mean that only 4 was answered; unsavedProgress tells whether 5 is
    // still held back.
    ASSERT_TRUE(StepUntil([] { return Saved() && !TutorialManager::Inst().unsavedProgress(); }));
    EXPECT_EQ(StoredGame(key).tutorialContents, 5);
}

// The league pays a win reward for the tutorial match's end: the first save of the league
// reward's contents after the match's, once per club. 0 in a case's saves stands for the reward
// taken in the league.
TEST_F(TutorialTest, TheMatchsEndLeavesOneLeagueWinRewardToTakeOncePerClub) {
    // Saves run in order on a fresh club. With {2, 0, 2} the first save sets win_has to 1, the 0
    // puts it back to 0, and the last save must not raise it again, so 0 is expected. With {5, 2}
    // the club has already passed the reward's contents, so no record is made and -1 is expected.
    struct Case {
        const char* what;
        std::vector<int> saves;
        int winHas;
    } cases[] = {
        {"the match's end", {2}, 1},
        {"saved again before it was taken", {2, 2}, 1},
        {"saved again after it was taken", {2, 0, 2}, 0},
        {"the match's contents saved again, then the league reward's", {2, 0, 1, 2}, 0},
        {"the menu's tutorial entry", {5}, -1},
        {"a later contents", {3}, -1},
        {"a later contents, then the league reward's", {5, 2}, -1},
    };
    TutorialManager& tutorial = TutorialManager::Inst();
    int n = 0;
    for (const Case& c : cases) {
        // A new device gives each case its own club, since the reward is paid once per club and
        // one case would otherwise spoil the next.
        const std::string device = "tutorial-win-" + std::to_string(++n);
        const int club = Seed(device, [](Net::AccountMessages::GameData& game) {
            game.tutorialState = static_cast<std::uint8_t>(TutorialStateType::Wait);
            game.tutorialContents = 0;
            game.tutorialStep = 0;
        });
        tutorial.Initialize();
        ASSERT_TRUE(LogIn(device)) << c.what;
        for (int save : c.saves) {
            if (save == 0) {
                // The row stays with win_has at 0, which keeps a reward already taken distinct
                // from a club with no record. The string is a temporary that lives until the end
                // of this statement, so OnStore must be done with it by then.
                OnStore(("UPDATE league_accounts SET win_has = 0, win_step = 1 WHERE user_key = " +
                         std::to_string(club))
                            .c_str());
                continue;
            }
            tutorial.SaveProgress(save, 1);
            ASSERT_TRUE(StepUntil([] { return Saved() && !TutorialManager::Inst().unsavedProgress(); }))
                << c.what;
        }
        // Keeps -1 when the query finds no row.
        int winHas = -1;
        // The query runs on the server's thread like the other store access, and its result is
        // handed back through the captured winHas.
        local->Call([&] {
            sqlite3_stmt* find = nullptr;
            sqlite3_prepare_v2(local->accounts().database(),
                               "SELECT win_has FROM league_accounts WHERE user_key = ?", -1, &find, nullptr);
            sqlite3_bind_int(find, 1, club);
            if (sqlite3_step(find) == SQLITE_ROW) winHas = sqlite3_column_int(find, 0);
            sqlite3_finalize(find);
        });
        EXPECT_EQ(winHas, c.winHas) << c.what << " (-1: no league record)";
    }
}

TEST_F(TutorialTest, StepsAdvanceUnlessPausedAndCompleteTheContentsPastTheLast) {
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.SetTutorial(TutorialContentsType::InGame, 20);
    // This copy of the shared pointer keeps the script alive after the manager lets go of it
    // further down.
    std::shared_ptr<TutorialSetInfo> script = tutorial.setInfo();
    ASSERT_TRUE(script);
    script->Pause();
    script->NextStep();
    EXPECT_EQ(script->stepNo(), 20) << "held while paused";
    script->Resume();
    script->NextStep();
    // One step on from 20, not two: the call made while paused was dropped rather than queued. 21
    // is the match's last step, so the next call completes it.
    EXPECT_EQ(script->stepNo(), 21);
    script->NextStep();
    EXPECT_TRUE(script->isComplet);
    // A completed script no longer counts as a running tutorial, yet the manager still holds it
    // and names its contents until the following NextStep.
    EXPECT_FALSE(tutorial.isTutorial());
    EXPECT_TRUE(tutorial.IsTutorial(TutorialContentsType::InGame)) << "the completed script stays";
    // A script without a step is dropped.
    script->NextStep();
    EXPECT_FALSE(tutorial.setInfo());
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::None);
    tutorial.SetTutorial(7, 1);
    EXPECT_FALSE(tutorial.setInfo()) << "no contents beyond the sixth";
}

TEST_F(TutorialTest, TheGuideShowsEachStepsBoxAndATapMovesItOn) {
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.SetTutorial(TutorialContentsType::Pitcher, 1);
    TutorialGroupUI* guide = TutorialGroupUI::Open(false);
    ASSERT_NE(guide, nullptr);
    TutorialItemUI* box = guide->stepItem();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isActive()) << "built, left hidden";
    // The text is read only after the guide is shown; Open(false) merely built the box.
    guide->SetActiveByAction(true);
    EXPECT_EQ(box->label_Desc->text(), "Let us put a new pitcher in the lineup.");
    ASSERT_NE(box->modelItem(), nullptr);
    EXPECT_TRUE(box->modelItem()->sprite_Face->gameObject()->activeSelf());
    box->OnNext();
    EXPECT_EQ(tutorial.tutorialStepNo(), 2);
    // The item is fetched from the guide again after a tap, as the box held before it belongs to
    // the step just left.
    ASSERT_NE(guide->stepItem(), nullptr);
    EXPECT_EQ(guide->stepItem()->stepData()->stepNo, 2);
    // A paused script keeps its box however often it is tapped.
    guide->OnPause();
    TutorialItemUI* paused = guide->stepItem();
    paused->OnNext();
    paused->OnNext();
    // Compares pointers, so even rebuilding an identical box for the same step would fail.
    EXPECT_EQ(guide->stepItem(), paused);
    EXPECT_EQ(tutorial.tutorialStepNo(), 2);
    guide->OnResume();
    // Six taps: the first five go from step 2 to step 7, and the sixth finishes step 7 and hands
    // over.
    for (int step = 2; step <= 7; ++step) guide->stepItem()->OnNext();
    // The last step saved the level-up tutorial on entering, and its tap handed over to it: the
    // guide stays up with the new tutorial's first box.
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::Levelup);
    EXPECT_TRUE(guide->isActive());
    ASSERT_NE(guide->stepItem(), nullptr);
    EXPECT_EQ(guide->stepItem()->stepData()->tID, 4);
    EXPECT_EQ(guide->stepItem()->label_Desc->text(), "Open the pitcher's details.");
    // The level-up save went out during the taps, but its answer needs engine steps to arrive.
    ASSERT_TRUE(StepUntil(Saved));
    EXPECT_EQ(StoredGame(key).tutorialContents, 4);
}

// The coach stands inside his box, so the box is all a guide covers; the lobby's tours hold their
// box above the screen's middle, clear of the bottom menu they lead to.
TEST_F(TutorialTest, EveryGuideBoxHoldsItsCoachAndTheLobbyToursKeepTheBottomMenuClear) {
    TutorialGroupUI* guide = TutorialGroupUI::Open(false);
    ASSERT_NE(guide, nullptr);
    // The cast is unchecked, so only transforms of UI objects may be passed in.
    const auto rectOf = [](engine::Transform* t) {
        return static_cast<engine::RectTransform*>(t)->worldRect();
    };
    const float middle = rectOf(guide->transform()).center().y;
    for (int tID = 1; tID <= 6; ++tID) {
        const TutorialStepListData* steps = TutorialStepTBL::GetListData(tID);
        ASSERT_NE(steps, nullptr);
        for (int i = 0; i < steps->Count(); ++i) {
            TutorialStepData& step = *steps->Item(i);
            // Each step's box is built directly from its table row, under the guide's own parent,
            // so all layouts are covered without playing the scripts.
            auto* box = UIBase::MakeUI<TutorialItemUI>(guide->go_StepItem->transform(),
                                                       UIResc("Tutorial", step.panelName), true);
            ASSERT_NE(box, nullptr) << step.panelName;
            box->Apply(step);
            ASSERT_NE(box->modelItem(), nullptr);
            const engine::Rect frame = rectOf(box->transform()->Find("Box"));
            const engine::Rect coach = rectOf(box->modelItem()->sprite_Body->transform());
            // Both rectangles are axis-aligned, so holding two opposite corners means holding the
            // whole coach.
            EXPECT_TRUE(frame.Contains(coach.min()) && frame.Contains(coach.max()))
                << "tutorial " << tID << " step " << step.stepNo;
            // The match tutorial, 1, is exempt from the height rule. For the others even the lower
            // edge must lie above the middle, as y grows upwards.
            if (tID > 1) {
                EXPECT_GT(frame.yMin(), middle) << "tutorial " << tID << " step " << step.stepNo;
            }
            // Removed before the next is built, so that boxes do not pile up under the shared
            // parent.
            engine::GameObject::Destroy(box->gameObject());
        }
    }
}

TEST_F(TutorialTest, TheMenusTutorialEntrySavesAndStartsTheShopTutorialWithItsGuide) {
    ASSERT_TRUE(MenuBoxUI::onTutorial) << "the app supplies the entry";
    MenuBoxUI::onTutorial();
    TutorialManager& tutorial = TutorialManager::Inst();
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::ShopBuy);
    EXPECT_EQ(tutorial.tutorialStepNo(), 1);
    // The test never opens a guide itself, so one found here was opened by the menu's entry.
    TutorialGroupUI* guide = TutorialGroupUI::Find();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(guide->stepItem(), nullptr);
    EXPECT_TRUE(guide->stepItem()->isActive());
    EXPECT_EQ(guide->stepItem()->label_Desc->text(), "The shop sells boxes of players and items.");
    ASSERT_TRUE(StepUntil(Saved));
    EXPECT_EQ(StoredGame(key).tutorialContents, 5);
}

// Needs no login or guide, as the check is static and looks at the name alone.
TEST(TutorialModelTest, AFaceNamedDashOrNothingIsHidden) {
    EXPECT_FALSE(TutorialModelItemUI::IsValidImageName("-"));
    EXPECT_FALSE(TutorialModelItemUI::IsValidImageName(""));
    EXPECT_TRUE(TutorialModelItemUI::IsValidImageName("Guide_Face_Smile"));
}

}  // namespace
