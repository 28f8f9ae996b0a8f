/*
 * Drives the match screens of a headless match held before its first pitch: the score boards, the
 * banners, the wait panel and the end-of-match sequence. A test writes a situation into the
 * match's game info or into the shared league result record, then calls a screen's OnEnter,
 * OnUpdate or OnNextStep, or the record's Refresh, and compares objects, texts and colours. The
 * fixture keeps one canvas, one match setup shared with the view, and a clock that moves when a
 * test changes its time value. The league manager, input and clock source outlive a test, so
 * teardown puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/TimeSpan.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/GameManager.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/MatchResult.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "model/UserInfo.h"
#include "screens/content/LeagueManager.h"
#include "screens/match/GameBoardUI.h"
#include "screens/match/MatchBoardComponentTypes.h"
#include "screens/match/MatchGameEndInningScoreItemUI.h"
#include "screens/match/MatchGameEndRewardItemIconUI.h"
#include "screens/match/MatchGameEndUI.h"
#include "screens/match/MatchGameGetScoreUI.h"
#include "screens/match/MatchGameGoodPlayRewardUI.h"
#include "screens/match/MatchGameInningChangeUI.h"
#include "screens/match/MatchGameMatchRewardUI.h"
#include "screens/match/MatchGameResultViewUI.h"
#include "screens/match/MatchGameScoreBoardUI.h"
#include "screens/match/MatchGameStartUI.h"
#include "screens/match/MatchGameTotalRewardUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/MatchWaitUI.h"
#include "screens/shop/items/ItemResc.h"
#include "screens/shop/items/ItemRescUI.h"
#include "tables/E_PLAYER_POSITION.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/ContentsColorTBL.h"
#include "ui/MainUI.h"
#include "ui/MatchSetup.h"
#include "ui/MatchView.h"
#include "ui/ToolTipUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"
#include "ui/UnitUtility.h"

namespace {

using S = GameStateType;
using U = MatchGameEndUI::UIs;

// An unbound handle counts as not shown, so EXPECT_TRUE(Shown(...)) also proves that the object
// exists, while EXPECT_FALSE(Shown(...)) passes for a missing object as well.
bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->text() : "<none>"; }

// The boards and end screens over a match entered through the match scene and held before its
// first pitch; each test sets the situation it shows.
class MatchBoardsTest : public DrawnMatchSuite {
  protected:
    // The clock source is installed before the match starts, so code that asks for the time reads
    // the fixture's value from then on. If StartMatch fails, ASSERT_TRUE leaves this method early
    // and googletest skips the test body but still runs TearDown, with the canvas not yet created.
    void SetUp() override {
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        MatchBoardComponentTypes::Register();
        engine::DeviceClock::SetSource([this] { return now; });
        ASSERT_TRUE(StartMatch(2));
        canvas = engine::GameObject::Create("Canvas");
        MatchView* view = canvas->AddComponent<MatchView>();
        // The view gets the match and the setup before any test builds a screen under the canvas.
        view->gameMgr = match.gameMgr();
        view->setup = setup;
        Net::LeagueMessages::MatchData& data = setup->matchData;
        // The away club carries the device user's account and the home club the next number, so
        // exactly one side is the user's. The "my team" icons, the win or lose verdict and the
        // league line of later tests all depend on this choice.
        data.away.userKey = UserInfo::Inst().accountID();
        data.away.userName = "Harbor Gulls";
        data.away.leaguePoint = 1250;
        data.home.userKey = UserInfo::Inst().accountID() + 1;
        data.home.userName = "Ridge Foxes";
        data.home.leaguePoint = 980;
        // Borrowed from the game manager, which keeps ownership. It must not be used after the
        // base TearDown has ended the match.
        info = match.gameMgr()->gameInfo.get();
    }
    // The canvas goes first, because its view points at the game manager that the base TearDown
    // then disposes of. The result record is blanked so that the next test does not inherit gold,
    // items or a running timer. The clock source is removed because its lambda captures this
    // fixture and would dangle once the fixture is destroyed.
    void TearDown() override {
        engine::LogCapture quiet;
        // The handle is empty when SetUp stopped before creating the canvas, hence the check.
        if (engine::GameObject* go = canvas.get()) engine::GameObject::DestroyImmediate(go);
        DrawnMatchSuite::TearDown();
        LeagueManager::Inst().matchResultInfo = LeagueMatchResultInfo{};
        engine::Input::Reset();
        engine::DeviceClock::SetSource(nullptr);
    }
    // Builds a screen prefab under the canvas, so destroying the canvas also removes what a test
    // made. A null path selects the resource form without a subfolder, as GameBoardUI and
    // MatchWaitUI need. Callers assert the pointer before using it.
    template <typename T>
    T* Make(const char* path, const char* name) {
        engine::LogCapture quiet;
        return path ? UIBase::MakeUI<T>(canvas->transform(), UIResc("GamePlay", path, name), true)
                    : UIBase::MakeUI<T>(canvas->transform(), UIResc("GamePlay", name), true);
    }
    // The result record as the match server's end message leaves it.
    LeagueMatchResultInfo& Result(int matchGold, int goodGold, std::vector<ItemUnit> items) {
        // This edits the league manager's single record in place and returns a reference to it, so
        // a test can set more fields before calling Refresh. Fields not assigned here, such as the
        // gold limit or the match points, keep the values of an earlier call in the same test.
        LeagueMatchResultInfo& r = LeagueManager::Inst().matchResultInfo;
        r.matchResult = static_cast<int>(MatchResult::Win);
        r.awayScore = 5;
        r.homeScore = 3;
        r.matchRewardGold = matchGold;
        r.goodplayRewardGold = goodGold;
        r.lstItems = std::move(items);
        return r;
    }
    // Reads the amounts from the screen's data list, in display order. ShownIcons looks at the
    // objects instead, so using both catches a list that is right while its icons are not.
    static std::vector<int> IconCounts(const MatchGameMatchRewardUI& screen) {
        std::vector<int> counts;
        for (const ItemUnit& item : screen.uiRewardInfo.lstItems) counts.push_back(item.itemCount);
        return counts;
    }
    static int ShownIcons(const MatchGameMatchRewardUI& screen) {
        int n = 0;
        // Children that are switched off stay in the layout group but are not counted; each active
        // one adds 1 through the bool conversion. A missing layout group gives 0.
        engine::GameObject* list = screen.uiRewardInfo.layoutGroup.get();
        for (int i = 0; list && i < list->transform()->childCount(); ++i)
            n += list->transform()->GetChild(i)->gameObject()->activeSelf();
        return n;
    }

    Match::GameInfo* info = nullptr;
    engine::Handle<engine::GameObject> canvas;
    // The clock source reads this member at each call, so assigning a later value is all a test
    // does to let time pass.
    engine::DateTime now = engine::DateTime::FromOADate(46023.0);
    // What the boards' view was handed: both clubs, and a mode where a case names one.
    std::shared_ptr<MatchSetup> setup = std::make_shared<MatchSetup>();
};

// Both boards read the same game info but format it differently: inning 4 is "4th" in one label on
// the league board, and "4" plus "TH" in two labels on the plain one.
TEST_F(MatchBoardsTest, BothBoardsShowTheCountOutsBasesInningAndScoreOfASituation) {
    auto* board = Make<MatchGameScoreBoardUI>("League", "MatchGameScoreBoardUI");
    auto* plain = Make<GameBoardUI>(nullptr, "GameBoardUI");
    ASSERT_TRUE(board && plain);
    info->gameScore->SetInning(4);
    info->gameScore->SetInningType(InningType::Bottom);
    info->gameScore->AddScore(3, InningType::Top);
    info->gameScore->AddScore(1, InningType::Bottom);
    info->ballCount = 2;
    info->strikeCount = 1;
    info->outCount = 1;
    PlayerManager& players = *match.gameMgr()->playerMgr;
    // A runner on second must light index 1 only, since the base icons count from 0 at first base.
    // The second batter of the attacking order lends the player id.
    players.CreateRunner(E_PLAYER_POSITION::ePP_RUNNER_2B,
                         Match::Instance::attackTeam()->batters[1]->playerTID());
    board->OnEnter(S::Ready2Hit);
    plain->OnEnter(S::Ready2Hit);

    EXPECT_TRUE(board->isActive());
    EXPECT_EQ(TextOf(board->uiInnning.label_InningNo), "4th");
    EXPECT_FALSE(Shown(board->uiInnning.sprite_TopInning));
    EXPECT_TRUE(Shown(board->uiInnning.sprite_BotInning));
    EXPECT_EQ(TextOf(board->uiAway.label_Score), "3");
    EXPECT_EQ(TextOf(board->uiHome.label_Score), "1");
    // The 1250 points given to the away club in SetUp come out with a thousands separator.
    EXPECT_EQ(TextOf(board->uiAway.label_GradePoint), "1,250");
    EXPECT_TRUE(Shown(board->uiAway.sprite_MyTeamIcon));
    EXPECT_FALSE(Shown(board->uiHome.sprite_MyTeamIcon));
    const auto& bases = board->uiBaseIcon.sprite_BaseIcons;
    EXPECT_FALSE(Shown(bases[0]));
    EXPECT_TRUE(Shown(bases[1]));
    EXPECT_FALSE(Shown(bases[2]));
    // Counts the lamps that are on in one row, so a count of 2 balls must give exactly 2,
    // whichever lamps they are.
    const auto lit = [](const MatchGameScoreBoardUI::CountIconUI& row) {
        int n = 0;
        for (const auto& icon : row.icons) n += Shown(icon);
        return n;
    };
    EXPECT_EQ(lit(board->uiBallCount.uiBallCount), 2);
    EXPECT_EQ(lit(board->uiBallCount.uiStrikeCount), 1);
    EXPECT_EQ(lit(board->uiBallCount.uiOutCount), 1);
    EXPECT_TRUE(Shown(board->uiBallCount.uiBallCount.activeRoot));

    EXPECT_EQ(TextOf(plain->info_AwayTeam.txtScore), "3");
    EXPECT_EQ(TextOf(plain->info_HomeTeam.txtScore), "1");
    EXPECT_EQ(TextOf(plain->info_inning.txt_Inning), "4");
    EXPECT_EQ(TextOf(plain->info_inning.txt_InningTitle), "TH");
    EXPECT_EQ(TextOf(plain->info_ballCount.txt_ballCount), "2-1");
    EXPECT_EQ(TextOf(plain->info_ballCount.txt_out), "1");
}

TEST_F(MatchBoardsTest, AWalkOrAHitByPitchHidesBothBoardsUntilTheNextBatterWaits) {
    auto* board = Make<MatchGameScoreBoardUI>("League", "MatchGameScoreBoardUI");
    auto* plain = Make<GameBoardUI>(nullptr, "GameBoardUI");
    ASSERT_TRUE(board && plain);
    // Two results times four states give eight moments at which both boards must be hidden.
    for (HitResult result : {HitResult::Balls, HitResult::HitByPitch}) {
        info->SetHitResult(result);
        for (S state : {S::Throw, S::ThrowEnd, S::Control, S::TurnEnd}) {
            board->OnEnter(state);
            plain->OnEnter(state);
            EXPECT_FALSE(board->isActive()) << EnumToName(state);
            EXPECT_FALSE(plain->isActive()) << EnumToName(state);
        }
        // The walk or hit-by-pitch result is still set here, so it is the Ready2Hit state that
        // brings the boards back, not a cleared result.
        board->OnEnter(S::Ready2Hit);
        plain->OnEnter(S::Ready2Hit);
        EXPECT_TRUE(board->isActive() && plain->isActive());
    }
    // With no result set, the same Throw state leaves the board up, which shows that the hiding
    // above depends on the result as well as the state. ChangeInning hides the board even without
    // a walk.
    info->SetHitResult(HitResult::None);
    board->OnEnter(S::Throw);
    EXPECT_TRUE(board->isActive());
    board->OnEnter(S::ChangeInning);
    EXPECT_FALSE(board->isActive());
}

TEST_F(MatchBoardsTest, RuleOptionsTurnTheirLampRowsInactiveAndTheClockRedFromFiveSeconds) {
    auto* board = Make<MatchGameScoreBoardUI>("League", "MatchGameScoreBoardUI");
    ASSERT_TRUE(board);
    GameModeOptionInfo& options = info->modeOptionInfo;
    // Under the full count option the ball and strike rows swap their active root for the inactive
    // one, while the outs row stays active. No timer appears, as no time limit is set yet.
    options.Set(ModeOptionType::FullCount, 1, 0);
    board->OnEnter(S::Ready2Hit);
    EXPECT_FALSE(Shown(board->uiBallCount.uiBallCount.activeRoot));
    EXPECT_TRUE(Shown(board->uiBallCount.uiBallCount.inactiveRoot));
    EXPECT_TRUE(Shown(board->uiBallCount.uiStrikeCount.inactiveRoot));
    EXPECT_TRUE(Shown(board->uiBallCount.uiOutCount.activeRoot));
    EXPECT_FALSE(Shown(board->uiModeOption.rootTimer));

    options.Set(ModeOptionType::TimeLimit, 120, 6);
    // One reading of the clock: the seconds left, whether the digits are shown, their colour id,
    // and whether the time-over sprite replaces them. The colour is compared only when the digits
    // are shown.
    struct Case {
        int left;
        bool text;
        int color;
        bool over;
    };
    // The cases sit on both edges: 6 seconds keeps the normal colour, 5 is the first to use the
    // warning colour, and 0 hides the digits and shows the time-over sprite.
    for (const Case& c : {Case{6, true, 10, false}, Case{5, true, 301, false}, Case{0, false, 0, true}}) {
        options.SetCurrTime(c.left);  // the clock's tick refreshes the board
        EXPECT_TRUE(Shown(board->uiModeOption.rootTimer));
        engine::Text* timer = board->uiModeOption.label_Timer.get();
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->gameObject()->activeSelf(), c.text) << c.left;
        if (c.text) {
            // The literal "00:0" suits single-digit seconds only: 6 gives "00:06". A case of 10 or
            // more would need another prefix.
            EXPECT_EQ(timer->text(), "00:0" + std::to_string(c.left));
            EXPECT_EQ(timer->color(), ContentsColorTBL::GetColor(c.color)) << c.left;
        }
        EXPECT_EQ(Shown(board->uiModeOption.sprite_TimeOver), c.over) << c.left;
    }
    // The outs row, still active under the full count alone, is inactive once the time limit is
    // set and has run out.
    EXPECT_TRUE(Shown(board->uiBallCount.uiOutCount.inactiveRoot));
}

TEST_F(MatchBoardsTest, ARuleIconsTooltipOpensWhilePressedAndClosesOnRelease) {
    // The tooltips live on the app's overlay.
    MainUI::SettingUI();
    // A local guard, so that the overlay is cleaned up even when an ASSERT leaves the test early.
    // It runs at the end of the test body, before TearDown destroys the canvas.
    struct Clean {
        ~Clean() {
            engine::LogCapture quiet;
            MainUI::CleanUIs();
        }
    } clean;
    auto* board = Make<MatchGameScoreBoardUI>("League", "MatchGameScoreBoardUI");
    ASSERT_TRUE(board);
    info->modeOptionInfo.Set(ModeOptionType::BatterLimit, 9, 4);
    // The label shows batters faced over the limit, so 4 with a limit of 9 reads "Batters 4/9".
    info->modeOptionInfo.batterCount = 4;
    board->OnEnter(S::Ready2Hit);
    // Points into the board's own mode list, so the loop has to take its elements by reference; a
    // copy would leave a dangling pointer.
    MatchGameScoreBoardUI::ModeUI* limit = nullptr;
    for (auto& mode : board->uiModeOption.uiModes)
        if (mode.type == ModeOptionType::BatterLimit) limit = &mode;
    ASSERT_TRUE(limit && limit->uiTooltip);
    EXPECT_TRUE(Shown(limit->root));
    EXPECT_EQ(TextOf(board->uiModeOption.label_BatterLimit), "Batters 4/9");
    EXPECT_FALSE(limit->uiTooltip->isActive());
    board->OnPressTooltip(ModeOptionType::BatterLimit);
    EXPECT_TRUE(limit->uiTooltip->isActive());
    board->OnReleaseTooltip(ModeOptionType::BatterLimit);
    EXPECT_FALSE(limit->uiTooltip->isActive());
    EXPECT_EQ(MatchGameScoreBoardUI::TooltipString(ModeOptionType::BatterLimit), 912036);
    EXPECT_EQ(MatchGameScoreBoardUI::TooltipString(ModeOptionType::FullCount), 912035);
    EXPECT_EQ(MatchGameScoreBoardUI::TooltipString(ModeOptionType::BatterBuff), 912038);
}

TEST_F(MatchBoardsTest, TheSubstitutionCardLocksATiredReliefPitcherAndEveryOneBeforeTheFirstBatter) {
    auto* board = Make<MatchGameScoreBoardUI>("League", "MatchGameScoreBoardUI");
    ASSERT_TRUE(board);
    Match::Team* fielding = Match::Instance::defenseTeam();
    ASSERT_TRUE(fielding && fielding->teamInfo);
    // Marks the fielding side as the user's, which makes the card offer a pitcher: the current one
    // against the relief found below.
    fielding->teamInfo->myTeam = true;
    Match::Player* relief = fielding->FindSubPitcher();
    ASSERT_TRUE(relief);
    relief->staminaMaxVal = 100.0f;
    // The button is free only when both conditions hold: stamina at its maximum of 100 and at
    // least one batter faced. 99 with 3 batters fails the first, 100 with 0 batters fails the
    // second, and 100 with 3 passes.
    struct Case {
        float stamina;
        int batters;
        bool allowed;
    };
    for (const Case& c : {Case{99.0f, 3, false}, Case{100.0f, 3, true}, Case{100.0f, 0, false}}) {
        relief->staminaCurrVal = c.stamina;
        info->batterCount = c.batters;
        board->OnEnter(S::Ready2Hit);
        EXPECT_EQ(board->subPlayer, relief);
        EXPECT_EQ(board->currPlayer, fielding->pitcher());
        // A locked change still shows its card; only the button stops responding. The card itself
        // goes away when the state moves on to Throw.
        EXPECT_TRUE(Shown(board->uiPlayerChange.root));
        ASSERT_TRUE(board->uiPlayerChange.button_Change);
        EXPECT_EQ(board->uiPlayerChange.button_Change->interactable(), c.allowed)
            << c.stamina << " " << c.batters;
    }
    board->OnEnter(S::Throw);
    EXPECT_FALSE(Shown(board->uiPlayerChange.root));
}

TEST_F(MatchBoardsTest, TheBattingUsersCardHidesOnceTheBatterChangesAreUsedUp) {
    auto* board = Make<MatchGameScoreBoardUI>("League", "MatchGameScoreBoardUI");
    ASSERT_TRUE(board);
    // With the defending team not the user's, the card is about batting: its current player is the
    // batter at the plate.
    Match::Instance::defenseTeam()->teamInfo->myTeam = false;
    info->changeCount = 0;
    board->OnEnter(S::Ready2Hit);
    ASSERT_TRUE(board->subPlayer);
    EXPECT_EQ(board->currPlayer, Match::Instance::attackTeam()->curBatter());
    EXPECT_TRUE(Shown(board->uiPlayerChange.root));
    EXPECT_TRUE(board->uiPlayerChange.button_Change->interactable());
    // Unlike the pitcher's card, which stays up with a locked button, this one disappears once the
    // change count is past its allowance.
    info->changeCount = 99;
    board->OnEnter(S::Ready2Hit);
    EXPECT_FALSE(Shown(board->uiPlayerChange.root));
}

TEST_F(MatchBoardsTest, TheEndSequenceShowsOnlyScreensWithARewardInOrderAndReachesTheExit) {
    // The rewards of one match and the screens they must lead to. The result view and the total
    // list belong to every order; the match gold, good-play gold and item screens appear only when
    // their own reward is present.
    struct Case {
        const char* name;
        int matchGold, goodGold;
        std::vector<ItemUnit> items;
        std::vector<U> order;
    };
    const std::vector<Case> cases{
        {"nothing", 0, 0, {}, {U::ResultView, U::TotalListReward}},
        {"items only", 0, 0, {ItemUnit(100003, 1)}, {U::ResultView, U::AdditionReward, U::TotalListReward}},
        {"all",
         1000,
         500,
         {ItemUnit(100003, 1)},
         {U::ResultView, U::MatchReward, U::GoodPlayReward, U::AdditionReward, U::TotalListReward}},
    };
    // Each case builds its own end screen and destroys it before the next one. The last case keeps
    // its screen to check the way out of the match.
    for (const Case& c : cases) {
        auto* end = Make<MatchGameEndUI>("League", "MatchGameEndUI");
        ASSERT_TRUE(end);
        end->OnEnter(S::GameEnd);
        // The local match's own result started the sequence; the server's record restarts it.
        ASSERT_EQ(end->currentScreen(), U::ResultView);
        Result(c.matchGold, c.goodGold, c.items).Refresh();
        std::vector<U> seen{end->currentScreen()};
        // The longest expected order has 5 screens, so the bound of 6 stops a sequence that never
        // reaches the total and lets the comparison below fail instead of looping forever.
        while (seen.back() != U::TotalListReward && seen.size() < 6) {
            end->OnNextStep();
            seen.push_back(end->currentScreen());
        }
        EXPECT_EQ(seen, c.order) << c.name;
        EXPECT_TRUE(end->uiTotalReard->isActive());
        EXPECT_FALSE(end->uiResultView->isActive());
        // Works by address because c refers to the element inside cases; a copy in the loop would
        // never compare equal.
        if (&c != &cases.back()) {
            engine::GameObject::DestroyImmediate(end->gameObject());
            continue;
        }
        // The last screen's touch ends the match.
        end->OnNextStep();
        // The state is read after a step of the match, so that the exit requested by the last
        // touch has been carried out.
        match.Step();
        EXPECT_EQ(match.gameMgr()->GetGameState(), S::GameExit);
    }
}

TEST_F(MatchBoardsTest, ASecondRefreshGoesBackToTheResultViewAndTheVKeyStepsLikeATouch) {
    auto* end = Make<MatchGameEndUI>("League", "MatchGameEndUI");
    ASSERT_TRUE(end);
    end->SetActive(S::GameEnd);
    Result(1000, 500, {}).Refresh();
    end->OnNextStep();
    EXPECT_EQ(end->currentScreen(), U::MatchReward);
    // No OnNextStep call follows the tap: OnUpdate itself has to notice the key and advance. From
    // the match reward the next screen is the good-play one, as its gold is 500.
    engine::Input::TapKey(engine::KeyCode::V);
    match.Step();
    end->OnUpdate(S::GameEnd);
    EXPECT_EQ(end->currentScreen(), U::GoodPlayReward);
    // Refreshing in the middle of the sequence must return to the first screen and also switch off
    // the one that was open.
    LeagueManager::Inst().matchResultInfo.Refresh();
    EXPECT_EQ(end->currentScreen(), U::ResultView);
    EXPECT_TRUE(end->uiResultView->isActive());
    EXPECT_FALSE(end->uiGoodPlayReward->isActive());
    end->OnEnter(S::GameExit);
    EXPECT_FALSE(end->isActive());
}

TEST_F(MatchBoardsTest, TheTotalScreenMergesBothGoldsIntoOneIconBeforeTheAdditionalItems) {
    auto* end = Make<MatchGameEndUI>("League", "MatchGameEndUI");
    ASSERT_TRUE(end);
    end->SetActive(S::GameEnd);
    // Two entries of the same item id check that only gold is merged: the expected list is 1000 +
    // 500 = 1500, then 2 and 1 as separate icons in their given order.
    Result(1000, 500, {ItemUnit(100003, 2), ItemUnit(100003, 1)}).Refresh();
    // With every reward present, the four steps lead through match gold, good-play gold and
    // additional items to the total list.
    for (int i = 0; i < 4; ++i) end->OnNextStep();
    ASSERT_EQ(end->currentScreen(), U::TotalListReward);
    EXPECT_EQ(IconCounts(*end->uiTotalReard), (std::vector<int>{1500, 2, 1}));
    EXPECT_EQ(end->uiTotalReard->uiRewardInfo.lstItems[0].itemID, MatchGameMatchRewardUI::kGoldItemID);
    EXPECT_EQ(ShownIcons(*end->uiTotalReard), 3);
    // The gold box's icon shows the box's own picture without the money or material background.
    engine::GameObject* list = end->uiTotalReard->uiRewardInfo.layoutGroup.get();
    ASSERT_NE(list, nullptr);
    // Child 0 is the merged gold icon, so child 1 is the first additional item.
    auto* boxIcon =
        list->transform()->GetChild(1)->gameObject()->GetComponent<MatchGameEndRewardItemIconUI>();
    ASSERT_NE(boxIcon, nullptr);
    ASSERT_NE(boxIcon->uiItemResc.get(), nullptr);
    EXPECT_EQ(boxIcon->uiItemResc->GetItemRescType(), ItemEffectType::Box);
    EXPECT_NE(boxIcon->uiItemResc->GetItemResc(), nullptr) << "the box's icon object";
    EXPECT_FALSE(boxIcon->goBackBG->gameObject()->activeSelf());

    // Without match gold its screen is passed over; the good-play gold stands alone on both.
    Result(0, 250, {}).Refresh();
    end->OnNextStep();
    ASSERT_EQ(end->currentScreen(), U::GoodPlayReward);
    EXPECT_FALSE(end->uiMatchReward->isActive());
    EXPECT_EQ(IconCounts(*end->uiGoodPlayReward), std::vector<int>{250});
    EXPECT_EQ(ShownIcons(*end->uiGoodPlayReward), 1);
    end->OnNextStep();
    EXPECT_EQ(IconCounts(*end->uiTotalReard), std::vector<int>{250});
    // The list had three icons before this refresh, so a count of 1 also proves that the left-over
    // icons were switched off.
    EXPECT_EQ(ShownIcons(*end->uiTotalReard), 1);
}

TEST_F(MatchBoardsTest, TheGoldLimitCountdownRunsEveryFrameAndEndsOnce) {
    auto* end = Make<MatchGameEndUI>("League", "MatchGameEndUI");
    ASSERT_TRUE(end);
    end->SetActive(S::GameEnd);
    // Holds the shared record by reference, so each change below reaches the screen at the next
    // Refresh.
    LeagueMatchResultInfo& r = Result(0, 0, {});
    r.limitGold = 12000;
    r.maxLimitGold = 30000;
    r.Refresh();
    // No gold and no items means that a single step leads from the result view to the total list.
    end->OnNextStep();
    MatchGameTotalRewardUI& total = *end->uiTotalReard;
    ASSERT_EQ(end->currentScreen(), U::TotalListReward);
    EXPECT_FALSE(total.uiRewardInfo.isLimit);
    EXPECT_EQ(TextOf(total.uiRewardInfo.label_LimitGold), "Gold limit 12,000 / 30,000");
    EXPECT_TRUE(total.uiRewardInfo.label_LimitGold->gameObject()->activeSelf());

    // A match no limit counts shows no limit line.
    r.limitGold = r.maxLimitGold = 0;
    r.Refresh();
    while (end->currentScreen() != U::TotalListReward) end->OnNextStep();
    EXPECT_FALSE(total.uiRewardInfo.label_LimitGold->gameObject()->activeSelf());
    // The limit is put back before the timer starts, since a limit of 0 would mean that the line
    // is not shown.
    r.maxLimitGold = 30000;

    // 3662 seconds are 1 hour, 1 minute and 2 seconds, hence "01:01:02".
    r.SetExpireTimer(3662);
    r.Refresh();
    while (end->currentScreen() != U::TotalListReward) end->OnNextStep();
    EXPECT_TRUE(total.uiRewardInfo.isLimit);
    EXPECT_EQ(TextOf(total.uiRewardInfo.label_LimitGold), "Gold limit resets in 01:01:02");
    // Two seconds later 3660 remain, which reads "01:01:00". The text changes in OnUpdate, not
    // when the clock value is assigned.
    now = now + engine::TimeSpan::FromSeconds(2);
    end->OnUpdate(S::GameEnd);
    EXPECT_EQ(TextOf(total.uiRewardInfo.label_LimitGold), "Gold limit resets in 01:01:00");
    // In total 3663 seconds have now passed, one more than the timer held. The limit flag drops,
    // and the label keeps the last time it was given instead of showing zero or a negative value.
    now = now + engine::TimeSpan::FromSeconds(3661);
    end->OnUpdate(S::GameEnd);
    EXPECT_FALSE(total.uiRewardInfo.isLimit);
    EXPECT_EQ(TextOf(total.uiRewardInfo.label_LimitGold), "Gold limit resets in 01:01:00");
    // Once over, the line keeps its last text and is no longer written.
    total.uiRewardInfo.label_LimitGold->SetText("kept");
    now = now + engine::TimeSpan::FromSeconds(10);
    end->OnUpdate(S::GameEnd);
    EXPECT_EQ(TextOf(total.uiRewardInfo.label_LimitGold), "kept");
}

TEST_F(MatchBoardsTest, TheResultViewShowsEveryInningAndADrawOnBothPanels) {
    auto* end = Make<MatchGameEndUI>("League", "MatchGameEndUI");
    ASSERT_TRUE(end);
    info->gameScore->Reset(1, 12);
    // Each inning takes two changes, top to bottom and bottom to the next top, so ten passes lead
    // from inning 1 to the top of the 11th.
    for (int inning = 1; inning < 11; ++inning)
        info->gameScore->ChangeInning(), info->gameScore->ChangeInning();
    info->gameScore->SetInningScore(11, InningType::Top, 2);
    ASSERT_EQ(info->gameScore->inning, 11);
    LeagueMatchResultInfo& r = Result(0, 0, {});
    // The record still carries the 5 to 3 score from Result, so the draw shown on both panels has
    // to come from this field and not from comparing the scores.
    r.matchResult = static_cast<int>(MatchResult::Draw);
    r.goodplayTeam = static_cast<int>(FieldType::Home);
    r.Refresh();
    MatchGameResultViewUI& view = *end->uiResultView;
    engine::GameObject* list = view.uiInningScore.layoutGroup.get();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->transform()->childCount(), 11);
    // Innings count from 1 and children from 0, so the 11th inning is child 10.
    auto* eleventh =
        list->transform()->GetChild(10)->gameObject()->GetComponent<MatchGameEndInningScoreItemUI>();
    ASSERT_TRUE(eleventh);
    EXPECT_EQ(TextOf(eleventh->label_InningNo), "11th");
    EXPECT_EQ(TextOf(eleventh->label_AwayScore), "2");
    for (MatchUserInfoUI* panel : {&view.uiResultGroup.uiAway, &view.uiResultGroup.uiHome}) {
        EXPECT_TRUE(Shown(panel->sprite_Draw));
        EXPECT_FALSE(Shown(panel->sprite_Win) || Shown(panel->sprite_Lose));
        EXPECT_EQ(panel->label_Score->color(), ContentsColorTBL::GetColor(9));
    }
    EXPECT_TRUE(Shown(view.uiResultGroup.goMyResult_FxDraw));
    EXPECT_FALSE(Shown(view.uiResultGroup.uiAway.sprite_GoodIcon));
    EXPECT_TRUE(Shown(view.uiResultGroup.uiHome.sprite_GoodIcon));

    // A refill takes its items from the pool again.
    r.Refresh();
    // The second refresh must reuse the items; adding new ones beside the old would give 22.
    EXPECT_EQ(list->transform()->childCount(), 11);
}

TEST_F(MatchBoardsTest, ALocalMatchFillsItsResultFromItsOwnScoreAndStartsTheSequence) {
    auto* end = Make<MatchGameEndUI>("League", "MatchGameEndUI");
    ASSERT_TRUE(end);
    info->gameScore->AddScore(2, InningType::Top);
    info->gameScore->AddScore(4, InningType::Bottom);
    // No Result call comes before this: entering GameEnd fills the shared record from the match's
    // own score and opens the result view.
    end->OnEnter(S::GameEnd);
    const LeagueMatchResultInfo& r = LeagueManager::Inst().matchResultInfo;
    EXPECT_EQ(r.awayScore, 2);
    EXPECT_EQ(r.homeScore, 4);
    // The user's side is the away one: neither side is the device's in a computer match.
    EXPECT_EQ(r.matchResult, static_cast<int>(MatchResult::Lose));
    EXPECT_EQ(end->currentScreen(), U::ResultView);
    MatchGameResultViewUI& view = *end->uiResultView;
    EXPECT_TRUE(Shown(view.uiResultGroup.uiAway.sprite_Lose));
    EXPECT_TRUE(Shown(view.uiResultGroup.uiHome.sprite_Win));
    // The losing side's score uses colour 2 and the winning side's 203, the pair the score banner
    // also uses for trailing and leading.
    EXPECT_EQ(view.uiResultGroup.uiAway.label_Score->color(), ContentsColorTBL::GetColor(2));
    EXPECT_EQ(view.uiResultGroup.uiHome.label_Score->color(), ContentsColorTBL::GetColor(203));
}

TEST_F(MatchBoardsTest, TheRewardPanelsLeagueLineFollowsTheModeAndTheSignOfThePoints) {
    auto* end = Make<MatchGameEndUI>("League", "MatchGameEndUI");
    ASSERT_TRUE(end);
    end->SetActive(S::GameEnd);
    // The mode decides whether the points are added to the line, and their sign decides the form:
    // 15 gives "(+15)" and -8 gives "(-8)" in a versus match, while an event match shows the
    // league points alone.
    struct Case {
        GameMode mode;
        int points;
        const char* line;
    };
    for (const Case& c :
         {Case{GameMode::Versus, 15, "1,250 LP (+15)"}, Case{GameMode::Versus, -8, "1,250 LP (-8)"},
          Case{GameMode::Event, 15, "1,250 LP"}}) {
        // The view holds the same setup object, so replacing the data manager here is enough to
        // change the mode it sees.
        setup->dataMgr = std::make_shared<DataManager>(c.mode, GameSubMode::None);
        LeagueMatchResultInfo& r = Result(0, 0, {});
        r.matchPoint = c.points;
        r.Refresh();
        end->OnNextStep();
        EXPECT_EQ(TextOf(end->uiTotalReard->uiUserInfo.label_GradePoint), c.line);
    }
    // Neither side the device's user: the panel keeps what it showed.
    setup->matchData.away.userKey = UserInfo::Inst().accountID() + 2;
    // The home key is the user's plus 1 and the away key now plus 2, so neither matches. The
    // marker text would be overwritten if the panel still filled its line.
    end->uiTotalReard->uiUserInfo.label_GradePoint->SetText("kept");
    LeagueManager::Inst().matchResultInfo.Refresh();
    end->OnNextStep();
    EXPECT_EQ(TextOf(end->uiTotalReard->uiUserInfo.label_GradePoint), "kept");
}

TEST_F(MatchBoardsTest, TheBannersAndTheWaitPanelFollowTheirStates) {
    auto* start = Make<MatchGameStartUI>("League", "MatchGameStartUI");
    auto* inning = Make<MatchGameInningChangeUI>("League", "MatchGameInningChangeUI");
    auto* score = Make<MatchGameGetScoreUI>("League", "MatchGameGetScoreUI");
    auto* wait = Make<MatchWaitUI>(nullptr, "MatchWaitUI");
    ASSERT_TRUE(start && inning && score && wait);

    start->OnEnter(S::MatchInfo);
    EXPECT_TRUE(start->isActive());
    EXPECT_EQ(TextOf(start->uiHome.label_GradePoint), "980");
    start->OnEnter(S::PitcherAdmission);
    EXPECT_FALSE(start->isActive());

    // With a batter count of 2 the inning banner stays off; with a count of 1 it comes up when the
    // batter enters.
    info->modeOptionInfo.batterCount = 2;
    inning->OnEnter(S::PitcherAdmission);
    EXPECT_FALSE(inning->isActive());
    info->modeOptionInfo.batterCount = 1;
    inning->OnEnter(S::BatterAdmission);
    EXPECT_TRUE(inning->isActive());
    EXPECT_EQ(TextOf(inning->uiInningMode.label_InningNo), "1st inning");
    // From the bottom of the 9th the change banner announces the inning that comes next, so it
    // reads "10th inning".
    info->gameScore->SetInning(9);
    info->gameScore->SetInningType(InningType::Bottom);
    match.gameMgr()->SetGameState(S::ChangeInning, true);
    inning->OnEnter(S::ChangeInning);
    EXPECT_TRUE(inning->isActive());
    EXPECT_EQ(TextOf(inning->uiInningMode.label_InningNo), "10th inning");

    info->gameScore->AddScore(1, InningType::Bottom);
    score->OnEnter(S::Score);
    EXPECT_TRUE(score->isActive());
    EXPECT_EQ(TextOf(score->uiHome.label_Score), "1");
    EXPECT_EQ(score->uiHome.label_Score->color(), ContentsColorTBL::GetColor(203));
    EXPECT_EQ(score->uiAway.label_Score->color(), ContentsColorTBL::GetColor(2));
    // The away side is the user's by account key, so it gets the "my team" decoration and the home
    // side the other one, although home is the side leading.
    EXPECT_TRUE(Shown(score->uiAway.sprite_MyTeamDeco));
    EXPECT_TRUE(Shown(score->uiHome.sprite_OtherTeamDeco));

    for (S state : {S::None, S::Wait, S::Interrupt}) {
        wait->OnEnter(state);
        EXPECT_TRUE(wait->isActive());
        // An editor (as a practice or tutorial) match names no mode.
        EXPECT_EQ(TextOf(wait->label_Title), " match");
    }
    // Interrupt is the last state of the loop, so its message is the one still on the panel.
    EXPECT_EQ(TextOf(wait->label_Message), "The match was interrupted. Waiting to resume...");
    wait->OnEnter(S::MatchInfo);
    EXPECT_FALSE(wait->isActive());
}

TEST_F(MatchBoardsTest, PlayResultTextsHaveAShortALongAndARunsForm) {
    using T = Match::GameSituationType;
    EXPECT_EQ(Unit::Utility::GetResultShortString(T::SO), "K");
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(T::SO), "Groundout");
    EXPECT_EQ(Unit::Utility::GetResultShortString(T::CHANGE_IN), "-");
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(T::Max), "-");
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(T::HIT, 2), "Single (2 RBI)");
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(T::HIT, 0), "Single ");
    // Four runs on a home run give the play its own name instead of a run count in brackets, as
    // the single with 2 runs has.
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(T::HR, 4), "Grand slam");
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(T::HR, 7), "Reached on error");
    EXPECT_EQ(Unit::Utility::GetResultFromSituationType(T::E, 3), "Reached on error");
}

}  // namespace
