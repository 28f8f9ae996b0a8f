/*
 * Drives practice mode from the choice of a card to the end of a match, on the shipped tables. The
 * base fixture fills the card, roster and user singletons that the code under test reads, so its
 * teardown has to empty them again. Start carries a chosen card through PracticeSetInfo and
 * MatchSetup into a running match, and StepTo then moves that match on in frames of 0.02 s until a
 * wanted state is current. The second fixture puts the UI on top, so that the popup, the HUD
 * panels and the exit can be worked through their click handlers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "engine/Application.h"
#include "engine/DelayedCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/RenderTexture.h"
#include "engine/Routine.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameData.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/PracticeModule.h"
#include "match/flow/ResourceCacheManager.h"
#include "match/presentation/RenderTextureManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "match/situation/PitchRelease.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillInfo.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "screens/content/PracticeCardItemUI.h"
#include "screens/content/PracticeManager.h"
#include "screens/content/PracticeModePlayUI.h"
#include "screens/content/PracticeOptionUI.h"
#include "screens/content/PracticePopupUI.h"
#include "screens/content/PracticeSetInfo.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchHitResultUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/PlayerTopHeadUI.h"
#include "screens/match/SkillComponentTypes.h"
#include "screens/match/SkillCutSceneUI.h"
#include "tables/BasicsTeamTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/AppScene.h"
#include "ui/BattingControlUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/MainUI.h"
#include "ui/MatchSetup.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIComponentTypes.h"

namespace {

using S = GameStateType;
namespace Sim = Zelt::Mechanism;

// The account's roster 0 is the shipped club 2; every card of the shipped content is owned.
class PracticeTest : public ShippedTablesSuite<> {
  protected:
    static constexpr int kClub = 2;

    void SetUp() override {
        // The hook is taken out for the length of the test and kept in the member of the same
        // name, from which TearDown puts it back. The pointer is static, so a test that left it
        // null would change the tests after it.
        ensureData = std::exchange(AppMaster::ensureData, nullptr);
        engine::LogCapture quiet;
        GameSetting::Initialize();
        MatchScenes::Register();
        CardManager::Inst().Initialize(500);
        CardManager::Inst().BuildAll();
        for (const auto& card : CardManager::Inst().cards().pBases) card->isHave = true;
        RosterManager::Inst().Initialize();
        RosterManager::Inst().rosterNo(0);
        Roster* roster = RosterManager::Inst().BuildRoster(0);
        // A fatal failure here ends SetUp and skips the test body, but gtest still runs TearDown,
        // which must therefore cope with a half-built account.
        ASSERT_NE(roster, nullptr);
        const auto* rows = BasicsTeamTBL::GetData(kClub);
        ASSERT_NE(rows, nullptr);
        // A row whose playerTID has no built card is passed over without a message, so that row
        // puts nobody into the lineup. The cards have to be built before this loop for Find to
        // return them.
        for (const BasicsTeamData& row : *rows)
            if (auto card = CardManager::Inst().Find(row.playerTID))
                roster->ApplyLineup(row.lineupIndex, row.position, card);
        UserInfo::Inst().accountID(77);
        UserInfo::Inst().accountName("Practice Nine");
    }
    // The order is from user to used: first the match scene, then the match data, then the
    // rosters, and the cards those rosters were filled from last. A test that never started a
    // match finds no scene and goes straight on.
    void TearDown() override {
        engine::LogCapture quiet;
        if (engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName))
            engine::GameObject::Destroy(scene);
        // A frame of zero length follows the Destroy, so the engine gets a turn without the clock
        // moving on.
        engine::Engine::Step(0.0);
        // The app's scene machine leaves the match, as the match's own exit would.
        if (AppScene::sceneType() == SceneType::GamePlayScene) AppScene::Load(SceneType::RosterScene, true);
        GameData::SetMatchDataMgr(nullptr);
        RosterManager::Inst().Destroy();
        CardManager::Inst().Destroy();
        UserInfo::Inst().accountID(0);
        UserInfo::Inst().accountName("");
        AppMaster::ensureData = ensureData;
    }

    static std::shared_ptr<PlayerBase> Card(int playerTID) { return CardManager::Inst().Find(playerTID); }
    // Null until PracticeManager has a team manager. The raw pointer does not keep the team alive,
    // so it should not be held across another set-up, which makes new teams.
    static Match::TeamInfo* UserTeam() {
        Match::TeamManager* teams = PracticeManager::Inst().teamMgr();
        return teams ? teams->GetUserTeam().get() : nullptr;
    }
    // An owned card of that kind outside the roster's lineup.
    static std::shared_ptr<PlayerBase> Outsider(bool pitcher) {
        // Takes the first match in the owned list and gives null when none fits. A null handed on
        // to Start is not an error there: it means that no card was chosen, and the user then
        // bats.
        for (const auto& card : CardManager::Inst().GetHavePlayers())
            if (card->isPitcher() == pitcher && !card->IsIncludeToRoster(0)) return card;
        return nullptr;
    }

    // The practice popup's start: the selection's teams, the mode, then the match scene, stepped
    // until the module has taken the first state.
    void Start(std::shared_ptr<PlayerBase> chosen) {
        // SettingInGameInfo builds both teams from the selection, so the card has to be set before
        // it, and the match has to be loaded after it.
        PracticeSetInfo setInfo;
        setInfo.GetListPlayer();
        setInfo.SetSelectPlayer(std::move(chosen));
        setInfo.SettingInGameInfo();
        std::shared_ptr<const MatchSetup> setup = MatchSetup::OfMode(GameMode::Practice);
        // The fixed seed makes the draws from engine::Random repeat from run to run. Expectations
        // on counts, such as more than 20 swings or at least one strike-out, depend on that.
        engine::Random::InitState(3);
        MatchSetup::LoadMatch(std::move(setup), true);
        // One zero-length frame follows the load, then up to 3000 frames of 0.02 s, which is 60 s
        // of match time. Running out of frames is not reported here, so a test has to check Game()
        // or a StepTo result itself.
        engine::Engine::Step(0.0);
        for (int frame = 0; frame < 3000 && !(Game() && Game()->GetGameState() != S::None); ++frame)
            engine::Engine::Step(0.02);
    }
    static GameManager* Game() { return Match::Instance::gameMgr(); }
    // Dereferences the match without a check, so it may be called only while Game() is not null.
    static Match::GameInfo& Info() { return *Game()->gameInfo; }
    // Steps until the state is entered; false when it never came.
    static bool StepTo(S state, int maxFrames = 50 * 120) {
        // The state is checked before the step, so a state that is already current returns true
        // with no time passed. To wait for its next occurrence, first step out of it or wait for a
        // state in between. The default of 6000 frames is 120 s, and the loop also ends when the
        // match goes away.
        for (int i = 0; i < maxFrames && Game(); ++i) {
            if (Game()->GetGameState() == state) return true;
            engine::Engine::Step(0.02);
        }
        // The loop looks before it steps, so a state reached by the very last step is seen only
        // here.
        return Game() && Game()->GetGameState() == state;
    }

    // As a member it is made before SetUp and removed after TearDown, so it spans both.
    testsupport::TempDataDir dir;
    void (*ensureData)() = nullptr;
};

TEST_F(PracticeTest, TheListsSortByLevelThenTokensThenTheHigherId) {
    const auto batters = CardManager::Inst().GetBatters();
    ASSERT_GE(batters.size(), 3u);
    // Two cards tie on level and tokens and the third is raised above them: one call thus covers
    // both the first sort key and the tie-break by id. The order of the built cards among
    // themselves does not matter.
    batters[0]->SetLevel(1), batters[1]->SetLevel(1), batters[2]->SetLevel(5);
    batters[0]->totalToken = batters[1]->totalToken = 10;
    PracticeSetInfo setInfo;
    setInfo.GetListPlayer();
    // The two lists together must be as long as the owned list, so no card is lost or listed twice
    // without the sum showing it.
    ASSERT_EQ(setInfo.lstBatter.size() + setInfo.lstPitcher.size(),
              CardManager::Inst().GetHavePlayers().size());
    for (const auto& card : setInfo.lstPitcher) EXPECT_TRUE(card->isPitcher());
    EXPECT_EQ(setInfo.lstBatter.front(), batters[2]) << "the highest level first";
    // Each card is compared with the one before it, in reverse: a later card must not sort ahead
    // of an earlier one. Equal neighbours pass, since a strict comparison is false both ways for
    // them.
    for (size_t i = 1; i < setInfo.lstBatter.size(); ++i)
        EXPECT_FALSE(PracticeSetInfo::CompareLevelType(*setInfo.lstBatter[i], *setInfo.lstBatter[i - 1]));
    const int high = std::max(batters[0]->playerTID(), batters[1]->playerTID());
    const auto at = [&](int tid) {
        return std::find_if(setInfo.lstBatter.begin(), setInfo.lstBatter.end(),
                            [tid](const auto& card) { return card->playerTID() == tid; });
    };
    const int low = high == batters[0]->playerTID() ? batters[1]->playerTID() : batters[0]->playerTID();
    // Compares positions, not ids: the smaller iterator stands nearer the front. With ids 120 and
    // 115 on the tied pair, 120 has to come first.
    EXPECT_LT(at(high), at(low)) << "equal level and tokens: the higher id first";
}

TEST_F(PracticeTest, TheSetUpPutsTheChosenCardFirstOnTheSideItPlays) {
    Roster* roster = RosterManager::Inst().FindRoster(0);
    const std::shared_ptr<PlayerBase> starter = roster->GetLineupPitcherByIndex(0);
    const std::shared_ptr<PlayerBase> second = roster->GetLineupPitcherByIndex(1);
    const std::shared_ptr<PlayerBase> leadOff = roster->GetLineupBatterByIndex(0);
    ASSERT_TRUE(starter && second && leadOff);
    // One row of the table below. A null card is a case of its own, in which the user bats and the
    // roster's own lead-off man keeps the first slot.
    struct Case {
        const char* what;
        std::shared_ptr<PlayerBase> chosen;
        FieldType side;
        std::shared_ptr<PlayerBase> first;  // who then holds the first slot of the chosen kind
    };
    const std::shared_ptr<PlayerBase> batter = Outsider(false);
    const std::shared_ptr<PlayerBase> pitcher = Outsider(true);
    ASSERT_TRUE(batter && pitcher);
    // The cases run one after another on the same singletons, so each also shows that a set-up
    // replaces what the previous one left behind.
    for (const Case& c : {Case{"no card", nullptr, FieldType::Away, leadOff},
                          Case{"an outside batter", batter, FieldType::Away, batter},
                          Case{"an outside pitcher", pitcher, FieldType::Home, pitcher},
                          Case{"the second pitcher", second, FieldType::Home, second}}) {
        // Read before the set-up, to be compared after it. With no card the zeros are placeholders
        // that are not looked at again.
        const int batterIndex = c.chosen ? c.chosen->batterIndex : 0;
        const int pitcherIndex = c.chosen ? c.chosen->pitcherIndex : 0;
        PracticeSetInfo setInfo;
        setInfo.SetSelectPlayer(c.chosen);
        setInfo.SettingInGameInfo();
        Match::TeamManager* teams = PracticeManager::Inst().teamMgr();
        // Still two from the second case on: the teams are made anew and not appended to the
        // earlier ones.
        ASSERT_EQ(teams->gameTeams.size(), 2u) << c.what;
        Match::TeamInfo* mine = teams->gameTeams[0].get();
        const Match::TeamInfo* ai = teams->gameTeams[1].get();
        EXPECT_TRUE(mine->myTeam) << c.what;
        EXPECT_EQ(mine->fieldType, c.side) << c.what;
        EXPECT_EQ(ai->teamName, "AI_Team");
        EXPECT_NE(ai->fieldType, c.side) << c.what;
        const bool pitching = c.chosen && c.chosen->isPitcher();
        const auto holder = pitching ? mine->GetLineupPitcher(0) : mine->GetLineupBatter(0);
        ASSERT_TRUE(holder) << c.what;
        // Same id here but a different object in the check on the pointers below; together they
        // prove a copy. Sharing the object would let a match rewrite the lineup indices of the
        // owned card.
        EXPECT_EQ(holder->playerTID(), c.first->playerTID()) << c.what;
        EXPECT_NE(holder, c.first) << c.what << ": the match plays on copies";
        // The one case whose card already has a slot in the lineup, so the set-up has to swap:
        // index 1 moves to 0 and the starter goes from 0 to 1. He is looked up by id because the
        // team holds copies.
        if (c.chosen == second) {
            const auto moved = mine->FindPlayer(starter->playerTID());
            ASSERT_TRUE(moved);
            EXPECT_EQ(moved->pitcherIndex, 1) << "the starter takes the second pitcher's slot";
        }
        if (c.chosen) {
            EXPECT_EQ(c.chosen->batterIndex, batterIndex) << c.what << ": the owned card keeps its values";
            EXPECT_EQ(c.chosen->pitcherIndex, pitcherIndex) << c.what;
        }
    }
}

// The user's team is the away team and the inning is a top half, which puts the user at bat. A
// hundred pitches are played, with a swing at every second one, and neither counts nor batter may
// carry anything over from one pitch to the next.
TEST_F(PracticeTest, ABattingUserFacesTheSamePitcherWithFreshCountsEveryPitchWithoutEnd) {
    engine::LogCapture log;
    Start(Outsider(false));
    ASSERT_NE(Game(), nullptr);
    ASSERT_EQ(Game()->curModuleType(), PlayModuleType::PracticePlay);
    EXPECT_EQ(Info().inningType(), InningType::Top);
    Match::Team* mine = Game()->awayTeam.get();
    ASSERT_TRUE(mine->isControl());
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    Match::Player* hitter = mine->curBatter();
    const float swingCost = hitter->playerAttribute->GetStaminaValue(StaminaType::B_StaminaSwing);
    std::set<S> seen;
    int turns = 0, swings = 0;
    while (turns < 100) {
        // On the first pass the match already stands in Ready2Hit and no frame is spent. Later
        // passes come from TurnEnd and have 3000 frames, or 60 s, to reach the next pitch.
        ASSERT_TRUE(StepTo(S::Ready2Hit, 50 * 60))
            << "turn " << turns << " stuck in " << EnumToString(Game()->GetGameState());
        EXPECT_EQ(Info().ballCount, 0);
        EXPECT_EQ(Info().strikeCount, 0);
        EXPECT_EQ(Info().outCount, 0);
        EXPECT_EQ(mine->curBatter(), hitter) << "the same batter bats again";
        // The computer pitches 2 s after the batter is ready.
        int frames = 0;
        while (Game()->GetGameState() == S::Ready2Hit && frames < 500) engine::Engine::Step(0.02), ++frames;
        // At 0.02 s a frame the tolerance admits about 95 to 105 frames. The limit of 500 in the
        // loop above just keeps a computer that does not pitch from hanging the test.
        EXPECT_NEAR(frames * 0.02, 2.0, 0.1) << "turn " << turns;
        const float before = hitter->staminaCurrVal;
        // Turns 0, 2, 4 and so on swing, which makes 50 of the 100. The turns between serve as the
        // control, where stamina has to stay exactly as it was.
        const bool swing = turns % 2 == 0;
        if (swing) {
            ASSERT_TRUE(StepTo(S::Throw, 50 * 10));
            // Ten frames let the ball travel for 0.2 s before the swing is sent.
            for (int i = 0; i < 10; ++i) engine::Engine::Step(0.02);
            Game()->gameInterface->OnSwing(true);
        }
        for (int i = 0; i < 50 * 60 && Game()->GetGameState() != S::TurnEnd; ++i) {
            seen.insert(Game()->GetGameState());
            engine::Engine::Step(0.02);
        }
        ASSERT_EQ(Game()->GetGameState(), S::TurnEnd);
        // Sending a swing does not prove that the match took it, so isSwing decides whether the
        // turn counts and whether a cost is expected.
        if (swing && Info().isSwing) {
            ++swings;
            EXPECT_LT(hitter->staminaCurrVal, before) << "a swing costs stamina";
            // The lower bound makes the cost at most one swing, with 0.001 of slack for float
            // rounding. A turn that charged twice would fall below it.
            EXPECT_GE(hitter->staminaCurrVal, before - swingCost - 0.001f);
        } else if (!swing) {
            EXPECT_EQ(hitter->staminaCurrVal, before) << "a pitch let by costs nothing";
        }
        ++turns;
    }
    // Of the 50 turns that swing, more than 20 must have been taken by the match. Without this the
    // stamina checks above could pass by not running at all.
    EXPECT_GT(swings, 20);
    for (S never : {S::Score, S::ChangeInning, S::GameEnd, S::BatterAdmission})
        EXPECT_EQ(seen.count(never), 0u) << EnumToString(never);
}

// The user's team is the home team here and the away team bats, so the user pitches. No UI is
// registered in this fixture, and the test has to supply by hand what the pitching controls would
// do in each turn.
TEST_F(PracticeTest, APitchingUserAddsUpStrikesAndAStrikeOutBringsTheNextBatter) {
    engine::LogCapture log;
    Start(Outsider(true));
    ASSERT_NE(Game(), nullptr);
    Match::Team* mine = Game()->homeTeam.get();
    Match::Team* ai = Game()->awayTeam.get();
    ASSERT_TRUE(mine->isControl());
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    Match::Player* thrower = mine->pitcher();
    ASSERT_NE(thrower, nullptr);
    EXPECT_FLOAT_EQ(thrower->staminaCurrVal, thrower->playerAttribute->GetStat(PlayerStat::R_Stamina));
    // lastStrikes and order carry the previous turn over to the next one. They are what the loop
    // compares with to tell a new batter from a further pitch to the same one.
    int strikeOuts = 0, turns = 0, lastStrikes = 0;
    int order = ai->curBattingOrder;
    for (; turns < 100; ++turns) {
        ASSERT_TRUE(StepTo(S::Ready2Hit, 50 * 60))
            << "turn " << turns << " stuck in " << EnumToString(Game()->GetGameState());
        EXPECT_EQ(Info().ballCount, 0);
        EXPECT_EQ(Info().outCount, 0);
        // By the time the match is ready again, a third strike has already become a strike-out, so
        // 2 is the most that can stand here.
        EXPECT_LE(Info().strikeCount, 2);
        if (ai->curBattingOrder != order) {
            EXPECT_EQ(Info().strikeCount, 0) << "a new batter starts without strikes";
            // The expected order goes up by one and returns to 0 after 7: from 3 comes 4, from 7
            // comes 0.
            EXPECT_EQ(ai->curBattingOrder, order >= 7 ? 0 : order + 1);
            order = ai->curBattingOrder;
        } else {
            EXPECT_GE(Info().strikeCount, lastStrikes) << "strikes add up over the pitches";
        }
        // Also taken after a change of batter, where it is 0, so the new batter's strikes are
        // measured from a fresh start.
        lastStrikes = Info().strikeCount;
        // The user's pitch: a pitch of the repertoire into the middle of the zone, released.
        Info().SetPitchingResult(turns % 3 == 0 ? PitchRelease::Excellent : PitchRelease::Normal);
        // Passes on the release result that was just stored in the match info, so the pitch and
        // the info agree. Excellent falls on turns 0, 3, 6 up to 99, which is 34 of the 100
        // pitches.
        Game()->gameInterface->OnPitch({0.0f, 0.7f}, thrower->playerAttribute->GetFirstPitchTID(),
                                       Info().enum_pitchingResult(), 0.0f, 0.0f);
        Game()->gameInterface->OnPitchRelease();
        // The pitching controls end the user's directing and start the throwing motion.
        ASSERT_TRUE(StepTo(S::ThrowDirecting, 50));
        // Forces the state that ends the directing and gives it one frame before the motion events
        // are raised. The events go to the offense and the defense alike, since both sides take
        // part in the throw.
        Game()->SetGameState(S::ThrowDirectingEnd, true);
        engine::Engine::Step(0.02);
        Sim::EventManager* events = Sim::Instance::EVENT_MANAGER();
        events->OnEvent_Offense(Sim::OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
        events->OnEvent_Defense(Sim::DEFENSE_EVENT_TYPE::PitcherThrowMotionStart, -1);
        ASSERT_TRUE(StepTo(S::TurnEnd, 50 * 60)) << "turn " << turns;
        // Read in TurnEnd, while the info still holds the result of this pitch.
        if (Info().hitResult() == HitResult::StrikeOut) ++strikeOuts;
    }
    EXPECT_GT(strikeOuts, 0);
    EXPECT_EQ(Info().inningType(), InningType::Top) << "the sides never change by themselves";

    // Only the user's pitcher pays and regains: the computer's batter keeps his stamina.
    ASSERT_TRUE(StepTo(S::Ready2Hit, 50 * 60));
    // The module is held through a more general type. The cast gives null if the match were
    // running another kind of play, which the next line turns into a failure.
    auto* module = dynamic_cast<Match::PracticeModule*>(Game()->gameModule->curModule.get());
    ASSERT_NE(module, nullptr);
    const PlayerAttribute& stats = *thrower->playerAttribute;
    // The two stamina calls are made directly, with the match waiting in Ready2Hit. The cost
    // expected is P_StaminaNotExcell although the last pitch, turn 99, was released as Excellent.
    const float cost = stats.GetStaminaValue(StaminaType::P_StaminaNotExcell);
    const float gain = stats.GetStaminaValue(StaminaType::P_StaminaRecovery);
    ASSERT_GT(cost, 0.0f);
    const float full = thrower->staminaCurrVal;
    const float hitter = ai->curBatter()->staminaCurrVal;
    module->DecreaseStamina();
    EXPECT_FLOAT_EQ(thrower->staminaCurrVal, full - cost);
    module->RecoveryStamina();
    // Recovery stops at the value held before the cost. From 100 with a cost of 4, a gain of 3
    // ends at 99, while a gain of 6 ends at 100 and not at 102.
    EXPECT_FLOAT_EQ(thrower->staminaCurrVal, std::min(full, full - cost + gain));
    EXPECT_EQ(ai->curBatter()->staminaCurrVal, hitter);
}

// The screens of practice, drawn as on a device: the popup, and the HUD over a practice match.
class PracticeScreensTest : public PracticeTest {
  protected:
    // The base builds the account first. A fatal failure in it returns from the base SetUp alone,
    // so the lines below still run, and TearDown always has a saved platform to restore.
    void SetUp() override {
        PracticeTest::SetUp();
        platform = engine::Application::platform();
        engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
        UIComponentTypes::Register();
        SkillComponentTypes::Register();
        MainUI::SettingUI();
    }
    // The match is taken down while the UI still exists, then the UI goes, and the platform is put
    // back last. The platform is static, so leaving Editor set would reach into later tests.
    void TearDown() override {
        PracticeTest::TearDown();
        engine::LogCapture quiet;
        MainUI::CleanUIs();
        engine::Application::SetPlatform(platform);
    }
    // Gives the marked item only if exactly one is marked. Null therefore stands for no choice as
    // well as for two at once, and a test that expects an item catches both.
    static PracticeCardItemUI* Selected(const PracticePopupUI& popup) {
        PracticeCardItemUI* found = nullptr;
        int marks = 0;
        for (const auto& handle : popup.items())
            if (PracticeCardItemUI* item = handle.get(); item && item->selectGroup->activeSelf())
                found = item, ++marks;
        return marks == 1 ? found : nullptr;
    }
    // Walks from the scene object to its component, its UI and the practice slot, and gives null
    // at the first one missing. It can be asked at any time, before a match or after its end.
    static PracticeModePlayUI* Hud() {
        engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName);
        GamePlayScene* play = scene ? scene->GetComponent<GamePlayScene>() : nullptr;
        GamePlaySceneUI* ui = play ? play->sceneUI() : nullptr;
        return ui ? ui->At<PracticeModePlayUI>(GamePlaySceneUI::PracticeModePlay) : nullptr;
    }
    static MessageBoxUI* Box() { return MainUI::GetUI<MessageBoxUI>(UI::MessageBox); }
    static PracticeOptionUI* Option() {
        PracticeModePlayUI* hud = Hud();
        return hud ? hud->At<PracticeOptionUI>(PracticeModePlayUI::Option) : nullptr;
    }

    engine::RuntimePlatform platform = engine::RuntimePlatform::Headless;
};

TEST_F(PracticeScreensTest, ThePopupShowsTheTabsCardsWithTheFirstChosenAndStartsThePracticeMatch) {
    engine::LogCapture log;
    PracticePopupUI* popup = PracticePopupUI::Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->pitcherTab()) << "the batter tab first";
    ASSERT_EQ(popup->items().size(), popup->setInfo()->lstBatter.size());
    ASSERT_NE(Selected(*popup), nullptr);
    EXPECT_EQ(Selected(*popup)->playerBase, popup->setInfo()->lstBatter.front());

    popup->OnClickPitcher();
    ASSERT_EQ(popup->items().size(), popup->setInfo()->lstPitcher.size());
    ASSERT_GE(popup->items().size(), 2u);
    // The choice made on the batter tab must not survive the change, or a batter would be started
    // from the pitcher list.
    EXPECT_EQ(Selected(*popup)->playerBase, popup->setInfo()->lstPitcher.front())
        << "a new tab chooses its first card";
    PracticeCardItemUI* second = popup->items()[1].get();
    second->OnClickItem(second->playerBase);
    EXPECT_EQ(Selected(*popup), second);
    EXPECT_EQ(popup->setInfo()->selectPlayer, second->playerBase);

    // The id is kept because the match plays on copies: the pitcher found in the team later is
    // another object with the same id.
    const int chosen = second->playerBase->playerTID();
    popup->OnClickInGame();
    EXPECT_FALSE(popup->isActive()) << "the popup closes";
    EXPECT_EQ(GameData::matchMode(), GameMode::Practice);
    ASSERT_NE(UserTeam(), nullptr);
    EXPECT_EQ(UserTeam()->fieldType, FieldType::Home) << "a pitcher pitches first";
    EXPECT_EQ(UserTeam()->GetLineupPitcher(0)->playerTID(), chosen);
    // The same wait as in Start, needed here because the popup has started the match itself.
    for (int i = 0; i < 3000 && !(Game() && Game()->GetGameState() != S::None); ++i)
        engine::Engine::Step(0.02);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->curModuleType(), PlayModuleType::PracticePlay);
}

TEST_F(PracticeScreensTest, TheSkillTitleCardSitsInThePanelsCutInSlotAndFollowsTheStates) {
    engine::LogCapture log;
    Start(Outsider(false));
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    ASSERT_NE(Hud(), nullptr);
    SkillCutSceneUI* card = Hud()->At<SkillCutSceneUI>(PracticeModePlayUI::SkillCutScene);
    ASSERT_NE(card, nullptr) << "the title card is made in the cut-in slot";
    EXPECT_FALSE(card->isActive()) << "hidden until a cut-scene asks for it";
    // The user bats for the away team, so the home pitcher is the computer's.
    Match::Player* pitcher = Match::Instance::homeTeam()->pitcher();
    Game()->gameInterface->OnSkillCutSceneUI(
        SkillCutSceneInfo(pitcher, SkillDataManager::Inst().GetData(5101), false));
    EXPECT_TRUE(card->isActive());
    // The panel passes the states on: the card goes when its directing ends.
    Hud()->OnEnter(S::Ready2Hit);
    EXPECT_TRUE(card->isActive());
    // The panel is called directly and the match itself stays where it is. Only the passing on of
    // the state is tested, and the card must react to this exit and not to the entry before it.
    Hud()->OnExit(S::ThrowDirectingEnd);
    EXPECT_FALSE(card->isActive());

    // A shown match holds the text textures of names and numbers.
    ResourceCacheManager& cache = *Game()->resourceCacheMgr;
    ASSERT_NE(cache.numberTextureMgr.get(), nullptr);
    ASSERT_NE(cache.nameTextureMgr.get(), nullptr);
    std::shared_ptr<engine::RenderTexture> number = cache.numberTextureMgr->GetTexture("27");
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->hasPixels());
}

// A practice match is played through the match's own control panels: the batter's while the
// user bats (a tap on an area is the pitch's one swing), the pitcher's kept out of sight; the
// practice panel shows the match screens' head tags and banners.
TEST_F(PracticeScreensTest, ABattingUserSwingsThroughTheBattersPanel) {
    engine::LogCapture log;
    Start(Outsider(false));
    engine::GameObject* scene = engine::GameObject::Find(Match::HeadlessMatch::kSceneName);
    GamePlaySceneUI* ui = scene ? scene->GetComponent<GamePlayScene>()->sceneUI() : nullptr;
    ASSERT_NE(ui, nullptr);
    MatchBatterUI* batter = ui->At<MatchBatterUI>(GamePlaySceneUI::Batter);
    MatchPitcherUI* pitcher = ui->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    EXPECT_TRUE(batter->isActive()) << "the user bats";
    EXPECT_FALSE(pitcher->isActive());
    // The practice panel holds the match screens' head tags and turn-result banners.
    ASSERT_NE(Hud(), nullptr);
    // The slot is read as its general type and cast afterwards, so an empty slot and a slot with
    // another screen both end as null.
    auto* heads = dynamic_cast<PlayerTopHeadUI*>(Hud()->At<UIBase>(PracticeModePlayUI::PlayerTopHead));
    ASSERT_NE(heads, nullptr);
    EXPECT_TRUE(heads->staminaUI_B.isActive()) << "the batter's tag while he waits for the pitch";
    EXPECT_NE(dynamic_cast<MatchHitResultUI*>(Hud()->At<UIBase>(PracticeModePlayUI::HitResult)), nullptr);
    ASSERT_TRUE(StepTo(S::Throw));
    for (int i = 0; i < 5; ++i) engine::Engine::Step(0.02);
    // Confirms that 0.1 s into the throw the pitch is still on its way. A tap after that state
    // would not test a swing at a pitch.
    ASSERT_EQ(Game()->GetGameState(), S::Throw);
    batter->uiBattingControl()->OnBatting(BattingControlUI::SwingAreaType::RB);
    // Checked with no frame in between: the tap reaches the match at once. The area RB has to
    // arrive as pitchArea_4.
    EXPECT_TRUE(Info().isSwing);
    EXPECT_EQ(Info().enum_SwingDirection(), PitchDirectionType::pitchArea_4);
}

TEST_F(PracticeScreensTest, TheOptionPanelPausesChangesThePlayerAndLeavesWithNothingRunning) {
    engine::LogCapture log;
    Start(Outsider(false));
    ASSERT_NE(Hud(), nullptr) << "the practice panel opens in its slot";
    // Asked for before Ready2Hit because the walk-ups come first. In the other order this would
    // wait for a later walk-up, which the same batter does not make.
    ASSERT_TRUE(StepTo(S::BatterAdmission));
    EXPECT_FALSE(Hud()->isActive()) << "hidden during the walk-ups";
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    EXPECT_TRUE(Hud()->isActive());
    PracticeOptionUI* option = Option();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isActive());
    EXPECT_FALSE(option->isPauseOpen());

    // The back key opens the pause group instead of leaving.
    ASSERT_NE(AppScene::scene(), nullptr);
    ASSERT_TRUE(AppScene::scene()->OnBack());
    EXPECT_TRUE(option->isPauseOpen());
    EXPECT_TRUE(Info().pause);
    option->OnClickExit();
    ASSERT_NE(Box(), nullptr);
    Box()->OnMessage(MsgID::Cancel);
    // One second passes after the cancel, enough for an exit that had been started anyway to show
    // itself.
    for (int i = 0; i < 50; ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(Game()->GetGameState(), S::Ready2Hit) << "a cancelled exit stays";
    EXPECT_TRUE(option->isPauseOpen());
    EXPECT_TRUE(Info().pause);

    // A pitcher chosen while the user bats swaps the sides, and the new card pitches.
    option->OnClickChange();
    PracticePopupUI* popup = MainUI::GetUI<PracticePopupUI>(UI::PracticePopupUI);
    ASSERT_TRUE(popup && popup->isActive());
    popup->OnClickPitcher();
    // Held as a shared pointer, so the card can still be compared once the popup has closed.
    const std::shared_ptr<PlayerBase> pitcher = popup->setInfo()->selectPlayer;
    ASSERT_TRUE(pitcher && pitcher->isPitcher());
    popup->OnClickInGame();
    EXPECT_FALSE(Info().pause);
    EXPECT_FALSE(option->isPauseOpen());
    // This wait in between is needed. The match still stands in Ready2Hit, so asking for Ready2Hit
    // at once would return true with the old sides in place.
    ASSERT_TRUE(StepTo(S::ChangeInningEnd));
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    // The user's team stays the away team after the swap; it fields because the half inning has
    // changed, not because the teams traded places.
    Match::Team* mine = Game()->awayTeam.get();
    EXPECT_EQ(Game()->defenseTeam(), mine) << "the user now fields";
    ASSERT_NE(mine->pitcher(), nullptr);
    EXPECT_EQ(mine->pitcher()->playerTID(), pitcher->playerTID()) << "the chosen card pitches";

    // Leaving, confirmed: the match ends and the roster scene takes over.
    option->OnClickOpenOption();
    option->OnClickExit();
    ASSERT_NE(Box(), nullptr);
    Box()->OnMessage(MsgID::Ok);
    // The exit takes some frames. The loop ends as soon as the match is gone and gives it 500
    // frames, or 10 s.
    for (int i = 0; i < 500 && Game(); ++i) engine::Engine::Step(0.02);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(AppScene::sceneType(), SceneType::RosterScene);
    EXPECT_EQ(engine::GameObject::Find(Match::HeadlessMatch::kSceneName), nullptr);
    // Routines and delayed calls are kept outside the scene, so destroying it is no proof that
    // they stopped. One left over would run on into whatever is loaded next.
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), 0);
    EXPECT_FALSE(engine::DelayedCalls::NextDueTicks().has_value());
}

}  // namespace
