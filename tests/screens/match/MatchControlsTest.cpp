/*
 * Drives the match screen's batting, pitching, result and runner panels the way touches and game
 * states do, then compares what they show with the match's own record. The fixture starts a match
 * before each test body and keeps its scene UI in root, through which the tests reach the panels.
 * Some tests step that match to a wanted state or play it to its end. Others call a panel
 * directly, often one built on its own canvas whose MatchView is given the same game manager.
 * Tests that play a side by hand claim it before stepping to Ready2Hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GradientEffect.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModuleUI.h"
#include "match/flow/GameStateUI.h"
#include "match/flow/GameUtil.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchingPredictionList.h"
#include "model/Utility.h"
#include "screens/common/MatchPanelMakers.h"
#include "screens/match/CommonControlItemUI.h"
#include "screens/match/GameBoardUI.h"
#include "screens/match/GamePlayScene.h"
#include "screens/match/MatchActionPlayUI.h"
#include "screens/match/MatchBallPickerUI.h"
#include "screens/match/MatchBatterUI.h"
#include "screens/match/MatchDefenderUI.h"
#include "screens/match/MatchGameEndUI.h"
#include "screens/match/MatchGameScoreBoardUI.h"
#include "screens/match/MatchHitResultItemUI.h"
#include "screens/match/MatchHitResultUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchPysicalChangeUI.h"
#include "screens/match/MatchRunnerUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/MinimapUI.h"
#include "screens/match/PanelBatterPlayer.h"
#include "screens/match/PitcherPanelAI.h"
#include "screens/match/PitcherPitchInfoUI.h"
#include "screens/match/PitcherRerollUI.h"
#include "screens/match/PitcherSelectSlotUI.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/PlayerTopHeadUI.h"
#include "screens/match/RunnerControlUI.h"
#include "screens/match/SinglePlayModuleUI.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "tests/support/Pointer.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/AtlasImage.h"
#include "ui/BatterPitchInfoUI.h"
#include "ui/BattingControlUI.h"
#include "ui/BattingGaugeUI.h"
#include "ui/BattingTimingUI.h"
#include "ui/ContentsColorTBL.h"
#include "ui/GameErrorUI.h"
#include "ui/GameFeedbackUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/JoystickUI.h"
#include "ui/MatchStrikeZoneUI.h"
#include "ui/MatchView.h"
#include "ui/StrikeZone3D.h"
#include "ui/StrikeZone3DFx.h"
#include "ui/StrikeZoneUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"
#include "ui/UIManagerMake.h"

namespace {

using S = GameStateType;

// The single-play module UI over the match scene's UI root, in a match entered through the match
// scene whose away side is the user's.
class MatchControlsTest : public DrawnMatchSuite {
  protected:
    // The base class sets up first, because StartMatch and the scene lookup work in the world it
    // prepares. A fatal assertion here makes GoogleTest skip the test body, so the tests use root
    // without checking it again; TearDown still runs.
    void SetUp() override {
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        ASSERT_TRUE(StartMatch(3));
        engine::GameObject* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        engine::GameObject* scene = engine::GameObject::Find("GamePlayScene");
        // A missing scene object turns into a null root, so the assertion below reports it with
        // its message instead of the lookup failing on a null object.
        root = scene ? scene->GetComponent<GamePlayScene>()->sceneUI() : nullptr;
        ASSERT_NE(root, nullptr) << "a match played on a screen opens the scene's UI";
    }
    void TearDown() override {
        engine::LogCapture quiet;
        // Input is reset through a static call rather than on an object of this test, so touches
        // made here are cleared before the next test starts.
        engine::Input::Reset();
        DrawnMatchSuite::TearDown();
    }
    // The away side becomes the user's, played by hand.
    static void PlayAwayThroughThePanels() {
        Match::Team* away = Match::Instance::awayTeam();
        // The two settings are separate. The stick test further down sets only myTeam on the home
        // side and the stick already shows for it; controlType is what hands the side's play over
        // to a person.
        away->teamInfo->myTeam = true;
        away->controlType = ControlType::Player;
    }
    // Where a finger touches the batting area of that name.
    engine::Vector2 AreaCentre(const std::string& area) const {
        // The path starts at the batting panel's transform, so batter() must not be null here. The
        // area is looked up on each call, which gives its place in the current layout.
        engine::Transform* at = batter()->transform()->Find("BattingControlUI/Areas/" + area);
        auto* rect = at ? dynamic_cast<engine::RectTransform*>(at) : nullptr;
        // GoogleTest's fatal assertions can't be used in a function that returns a value, so a
        // missing area is recorded as a failure and the call goes on with a zero vector.
        EXPECT_NE(rect, nullptr) << area;
        return rect ? rect->worldRect().center() : engine::Vector2{};
    }
    MatchBatterUI* batter() const { return root->At<MatchBatterUI>(GamePlaySceneUI::Batter); }
    MatchActionPlayUI* actionPlay() const { return root->At<MatchActionPlayUI>(GamePlaySceneUI::ActionPlay); }
    static Match::GameInfo& info() { return *Match::Instance::gameInfo(); }

    // Not owned. It belongs to the match that SetUp started and is not renewed when a test calls
    // StartMatch again, so a test must not rely on it after that.
    GamePlaySceneUI* root = nullptr;
};

// Checks the panels a new match brings up, then that destroying the module withdraws them, then
// the way a panel from elsewhere enters a slot. The order matters, since Destroy empties the list
// that the count below reads.
TEST_F(MatchControlsTest, ASinglePlayMatchOpensTheUsersPanelsAndTheBoards) {
    engine::LogCapture log;
    // A reference to the pointer that the running match owns, so the Destroy call further down
    // acts on the match's live module.
    const std::unique_ptr<ModuleUI>& module = match.gameMgr()->gameModuleUI->curModuleUI;
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetModuleType(), PlayModuleType::SinglePlay);
    // This second module is owned by the test and goes away at its end. The match keeps using the
    // first one.
    const std::unique_ptr<ModuleUI> net = root->CreateModuleUI(PlayModuleType::NetPlay);
    ASSERT_NE(net, nullptr) << "a match against another player opens the same panels";
    EXPECT_EQ(net->GetModuleType(), PlayModuleType::NetPlay);
    ASSERT_NE(batter(), nullptr);
    EXPECT_NE(root->At<MatchDefenderUI>(GamePlaySceneUI::Defender), nullptr);
    EXPECT_NE(root->uiFeedback(), nullptr);
    ASSERT_NE(actionPlay(), nullptr);
    EXPECT_NE(root->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher), nullptr);
    EXPECT_NE(root->At<MinimapUI>(GamePlaySceneUI::Minimap), nullptr);
    // Counted after the second module was created, so six also means that creating it left no
    // second set of panels in the list.
    EXPECT_EQ(root->gameStateUI()->gsUIs.size(), 6u)
        << "batter, pitcher, fielder, minimap, feedback, action play";

    EXPECT_NE(batter()->strikeZoneUI(), nullptr);
    EXPECT_NE(batter()->predictUI(), nullptr);
    EXPECT_NE(batter()->uiBattingControl(), nullptr);
    EXPECT_NE(batter()->gaugeUI(), nullptr);
    EXPECT_NE(batter()->timingUI(), nullptr);
    EXPECT_NE(batter()->pitchInfoUI(), nullptr);
    EXPECT_NE(batter()->At<MatchBallPickerUI>(MatchBatterUI::Picker), nullptr) << "found under the panel";
    EXPECT_NE(actionPlay()->uiScoreBoard(), nullptr);
    EXPECT_NE(actionPlay()->boardUI(), nullptr);
    EXPECT_NE(actionPlay()->uiGameEnd(), nullptr);
    EXPECT_NE(actionPlay()->hitResultUI(), nullptr);
    EXPECT_NE(actionPlay()->At<PlayerTopHeadUI>(MatchActionPlayUI::PlayerTopHead), nullptr)
        << "found under the panel";

    // Destroy takes the panels out of the state list and hides them, but does not delete them:
    // both are still reached through root afterwards.
    module->Destroy();
    EXPECT_TRUE(root->gameStateUI()->gsUIs.empty());
    EXPECT_FALSE(batter()->isActive());
    EXPECT_FALSE(actionPlay()->isActive());

    // Another area's panel reaches a host's slot through the maker it registers.
    GameErrorUI* made = nullptr;
    constexpr GamePlaySceneUI::Slot slot = GamePlaySceneUI::PracticeModePlay;
    // The maker gets the host and the slot number and builds the panel into that slot. It also
    // stores the pointer in made, so the checks below can compare three views of one panel: what
    // the maker built, what Make returned and what the host holds.
    MatchPanelMakers::Register("MatchControlsTest", slot, [&](UIManager& host, int at) {
        made = host.Active<GameErrorUI>(at, UIResc("GamePlay", "GameErrorUI"), nullptr, false, true);
        return made;
    });
    const UIBase* got = MatchPanelMakers::Make("MatchControlsTest", slot, *root);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(got, made);
    EXPECT_EQ(root->At<GameErrorUI>(slot), made);
    // A maker is found by name and slot together. The name is registered, but not for the
    // pitcher's slot, so the result is null.
    EXPECT_EQ(MatchPanelMakers::Make("MatchControlsTest", GamePlaySceneUI::Pitcher, *root), nullptr)
        << "no maker for that slot";
}

// Plays one pitch with two taps during the flight. The first tap must set the direction, the grade
// and the notice; the second must change none of them.
TEST_F(MatchControlsTest, ATapOnAnAreaSwingsOncePerPitchWithTheGaugeTimingOfTheTap) {
    engine::LogCapture log;
    PlayAwayThroughThePanels();
    // Goes up with each swing-result notice, so a count that stays at 1 after the second tap shows
    // that no second notice was sent.
    int swings = 0;
    match.gameMgr()->gameInterface->uiDelegaters.AttachDelegate("OnRefreshBatterSwingResult", this,
                                                                [&](const auto&) { ++swings; });
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    ASSERT_TRUE(batter()->isActive()) << "the user's side bats in the top half";
    ASSERT_NE(actionPlay(), nullptr);
    EXPECT_TRUE(actionPlay()->isActive()) << "a single-play match is played by hand";
    ASSERT_TRUE(StepTo(S::Throw));
    // Ten frames let the gauge leave zero while the ball is still in flight. The state check right
    // after guards this: had the pitch already ended, the tap would no longer test a swing.
    for (int i = 0; i < 10; ++i) match.Step();
    ASSERT_EQ(match.gameMgr()->GetGameState(), S::Throw);
    const float gauge = info().battingGaugeInfo().gaugeVal;
    EXPECT_GT(gauge, 0.0f) << "the gauge follows the pitch";

    // RB stands for pitchArea_4 in the match's record. The later tap on LT must leave that value
    // in place.
    testsupport::Pointer::Tap(AreaCentre("RB"));
    EXPECT_EQ(swings, 1);
    EXPECT_TRUE(info().isSwing);
    EXPECT_EQ(info().enum_SwingDirection(), PitchDirectionType::pitchArea_4);
    // Read after the tap. The grade is worked out again from the gauge value in the record and
    // must equal the stored result, which ties the grade to the gauge as it stood at the tap.
    const Match::BattingGaugeInfo& record = info().battingGaugeInfo();
    EXPECT_EQ(info().enum_BattingResult(), record.GetBattingResult(record.gaugeVal));
    EXPECT_TRUE(batter()->pitchInfoUI()->bSwing) << "the grade is shown";

    testsupport::Pointer::Tap(AreaCentre("LT"));
    EXPECT_EQ(swings, 1) << "one swing per pitch";
    EXPECT_EQ(info().enum_SwingDirection(), PitchDirectionType::pitchArea_4);

    // The next pitch takes a new swing.
    ASSERT_TRUE(StepTo(S::TurnEnd));
    // StepTo may fail only because the match is over. A new turn can also belong to the other
    // side, so the swing flag is checked only while the away side is still the one attacking.
    ASSERT_TRUE(StepTo(S::Ready2Hit) || match.isOver());
    if (match.gameMgr()->attackTeam() == Match::Instance::awayTeam()) {
        EXPECT_FALSE(info().battingInfo.isSwingMotion);
    }
}

// The park carries the stadium's strike zone: the match scene's UI finds it and hands it to both
// of the user's panels; the pitching panel shows it at each pitch and gives it the grade of the
// release.
TEST_F(MatchControlsTest, TheParksStrikeZoneReachesBothPanelsAndShowsThePitchingUsersRelease) {
    engine::LogCapture log;
    // The handle is turned into a plain pointer so that the panels' own handles can be compared
    // with it: they must refer to this very object, not to an equal one.
    StrikeZone3D* zone = root->strikeZone3D.get();
    ASSERT_NE(zone, nullptr) << "the park carries its zone";
    ASSERT_NE(zone->transform()->parent(), nullptr);
    EXPECT_EQ(zone->transform()->parent()->name(), "Stadium");
    // Four meshes and four effect sets, one of each for every pitch area. The two lists share
    // their index.
    ASSERT_EQ(zone->meshLocations.size(), 4u);
    ASSERT_EQ(zone->fx.size(), 4u);
    EXPECT_EQ(batter()->pitchInfoUI()->strikeZone3D.get(), zone);
    MatchPitcherUI* pitching = root->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    ASSERT_NE(pitching, nullptr);
    EXPECT_EQ(pitching->strikeZone3D.get(), zone);
    EXPECT_EQ(pitching->pitchInfoUI()->strikeZone3D.get(), zone);
    EXPECT_FALSE(zone->goZone->activeSelf()) << "hidden until a panel shows it";

    // The home side pitches in the top half, so it is the one to claim here; the shared helper
    // claims the away side.
    Match::Team* home = Match::Instance::homeTeam();
    home->teamInfo->myTeam = true;
    home->controlType = ControlType::Player;
    // PitcherPanelAI works the pitching panel in place of a finger, so a release takes place
    // without any tap from the test.
    pitching->gameObject()->AddComponent<PitcherPanelAI>()->SetPanel(pitching);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    match.Step();
    EXPECT_TRUE(zone->goZone->activeSelf()) << "in pitch mode for the pitch";
    // The zone as a whole is visible but no area is lit yet, so the display gives nothing away
    // before the throw.
    for (const auto& area : zone->meshLocations) EXPECT_FALSE(area->gameObject()->activeSelf());
    ASSERT_TRUE(StepTo(S::Throw));
    // Max serves as "no grade yet". Ruling it out first keeps the comparison below from passing
    // merely because both sides are still unset.
    EXPECT_NE(zone->pitchRelease, PitchRelease::Max);
    EXPECT_EQ(zone->pitchRelease, info().enum_pitchingResult());

    // The park stays for the next match, which starts with its zone hidden again.
    ASSERT_TRUE(zone->goZone->activeSelf());
    // A handle rather than the plain pointer, because it can be tested for null once the new match
    // has started. A plain pointer could not tell whether its object is still there.
    const engine::Handle<StrikeZone3D> kept = zone;
    ASSERT_TRUE(StartMatch(3));
    ASSERT_NE(kept.get(), nullptr);
    EXPECT_FALSE(kept->goZone->activeSelf());
}

// Goes through every result in three states, then checks the match's own notice, the banner's
// lifetime and a notice that comes without its parameter.
TEST_F(MatchControlsTest, EachTurnResultShowsItsOwnBanner) {
    engine::LogCapture log;
    PlayAwayThroughThePanels();
    MatchHitResultUI* panel = actionPlay() ? actionPlay()->hitResultUI() : nullptr;
    ASSERT_NE(panel, nullptr);
    // One banner per result below Max, placed at the result's own number. The lookup of the Out
    // banner further down depends on this order.
    ASSERT_EQ(panel->item_Results.size(), static_cast<size_t>(TurnResult::Max));
    // Collects all the visible banners instead of asking for one, so a leftover banner from an
    // earlier result fails the comparison too.
    const auto shown = [&] {
        std::vector<TurnResult> up;
        for (const auto& item : panel->item_Results)
            if (item->isActive()) up.push_back(item->enum_Result);
        return up;
    };
    // Each round ends with every banner down, so the next starts clean. For SoloHomerun, Control
    // shows nothing, HomeRun shows its banner and TurnEnd with true clears it. For Strike, the
    // banner is already up at Control.
    for (int r = 0; r < static_cast<int>(TurnResult::Max); ++r) {
        const auto result = static_cast<TurnResult>(r);
        const bool homeRun = result >= TurnResult::SoloHomerun && result <= TurnResult::Grandslam;
        panel->Set(S::Control, result, false);
        EXPECT_EQ(shown(), homeRun ? std::vector<TurnResult>{} : std::vector<TurnResult>{result}) << r;
        panel->Set(S::HomeRun, result, false);
        EXPECT_EQ(shown(), std::vector<TurnResult>{result}) << r;
        panel->Set(S::TurnEnd, result, true);
        EXPECT_TRUE(shown().empty()) << r;
    }
    // Max means there is no result, so it shows no banner and must not be used as an index: the
    // list ends just before it.
    panel->Set(S::Control, TurnResult::Max, false);
    EXPECT_TRUE(shown().empty());

    // The match's notice picks the banner; outside practice TurnEnd shows the result held.
    match.gameMgr()->gameInterface->OnTurnResult(TurnResult::Strike, nullptr);
    EXPECT_EQ(shown(), std::vector<TurnResult>{TurnResult::Strike});
    // Out is passed in, yet Strike stays up, because at TurnEnd the panel goes by the result it
    // kept from the notice.
    panel->Apply(S::TurnEnd, TurnResult::Out, false);
    EXPECT_EQ(shown(), std::vector<TurnResult>{TurnResult::Strike});
    // A banner goes away by itself after its time (on a panel of its own, which no state re-enters).
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // The view gets the match's game manager before any panel is made beneath it; the other tests
    // that build their own canvas keep the same order.
    canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
    auto* alone =
        UIBase::MakeUI<MatchHitResultUI>(canvas->transform(), UIResc("GamePlay", "HitResultUI"), true);
    ASSERT_NE(alone, nullptr);
    alone->Set(S::Control, TurnResult::Out, false);
    MatchHitResultItemUI* out = alone->item_Results[static_cast<size_t>(TurnResult::Out)].get();
    ASSERT_TRUE(out->isActive());
    // Only the engine is stepped from here, not the match. The ten-second cap ends the loop if the
    // banner never goes away, and the check after it then fails.
    const float shownAt = engine::Time::time();
    while (out->isActive() && engine::Time::time() - shownAt < 10.0f) engine::Engine::Step(1.0 / 60.0);
    EXPECT_FALSE(out->isActive());
    // The tolerance of 0.05 s is three frames at 60 per second, which covers the fact that time
    // moves in whole frames.
    EXPECT_NEAR(engine::Time::time() - shownAt, out->showTime, 0.05f);
    engine::GameObject::Destroy(canvas);

    // Opened just before the call, so the search covers only what this one notice logs.
    engine::LogCapture errors;
    // Sent with no result attached. The handler must log the error and leave the panel's held
    // result at Strike instead of replacing it.
    match.gameMgr()->gameInterface->uiDelegaters.ExeDelegate("OnTurnResult");
    EXPECT_TRUE(errors.Contains("[TURN RESULT] NOT Parameter !!"));
    EXPECT_EQ(panel->currResult, TurnResult::Strike);
}

// Follows one pitcher through three cases: no change, a rise too small to animate and a rise that
// is counted up.
TEST_F(MatchControlsTest, TheSubstitutionCardCountsAStaminaRiseUpInRealTime) {
    engine::LogCapture log;
    // A board of its own, which no state of the running match hides.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
    auto* board = UIBase::MakeUI<MatchGameScoreBoardUI>(
        canvas->transform(), UIResc("GamePlay", "League", "MatchGameScoreBoardUI"), true);
    ASSERT_NE(board, nullptr);
    engine::Transform* bar = board->transform()->Find("Change/Stamina");
    ASSERT_NE(bar, nullptr);
    auto* stamina = bar->GetComponent<MatchPysicalChangeUI>();
    ASSERT_NE(stamina, nullptr);
    // The bar's group is shown by hand. activeInHierarchy is true only when the parents are active
    // as well, and the bar has to be live for the count-up below.
    bar->parent()->gameObject()->SetActive(true);
    ASSERT_TRUE(stamina->gameObject()->activeInHierarchy());
    Match::Player& player = *Match::Instance::homeTeam()->pitcher();
    // A maximum of 200 makes the numbers easy to follow: 80 points are 40 percent, and the bar's
    // value is the stamina divided by 200.
    player.staminaMaxVal = 200.0f;
    player.ApplyStamina(80.0f);
    stamina->Apply(&player);
    EXPECT_EQ(stamina->amount, 0.0f) << "nothing changed since it was last shown";

    // From 80 to 80.5 is a rise of half a point, so there is no count-up. 80.5 of 200 is 40.25
    // percent, shown as 40%.
    player.SetStamina(80.5f);
    stamina->Apply(&player);
    EXPECT_EQ(stamina->label_Pysical->text(), "40%") << "a rise under one point is shown at once";
    // -1 means that no earlier value is waiting to be counted up from. Showing a change has to put
    // it back, or the same rise would be shown again.
    EXPECT_EQ(player.staminaPrevVal, -1.0f);

    // Stamina goes from 80.5 to 140.5. The label names the whole rise at once, while the bar still
    // stands at the old value and starts moving from there.
    player.RecoveryStamina(60.0f);
    stamina->Apply(&player);
    EXPECT_FALSE(stamina->label_AmountChange->text().empty());
    EXPECT_EQ(stamina->label_AmountChange->text(), "+60");
    EXPECT_FLOAT_EQ(stamina->slider_Pysical->value(), 80.5f / 200.0f);
    // Slowed play does not slow the count-up.
    engine::Time::SetTimeScale(0.1f);
    // 45 frames are 0.75 s of real time but only 0.075 s of play at this scale. Half of the 60
    // points has been added by then, giving 110.5 of 200, so a bar that followed play time would
    // be far behind.
    for (int i = 0; i < 45; ++i) engine::Engine::Step(1.0 / 60.0);
    EXPECT_NEAR(stamina->slider_Pysical->value(), (80.5f + 30.0f) / 200.0f, 0.01f) << "half way after 0.75 s";
    EXPECT_TRUE(stamina->label_AmountChange->gameObject()->activeSelf());
    stamina->Apply(&player);
    EXPECT_NEAR(stamina->slider_Pysical->value(), (80.5f + 30.0f) / 200.0f, 0.01f)
        << "the board's refresh at a clock tick does not start the count-up again";
    // Together with the first 45 frames this makes 1.75 s, past the 1.5 s that the whole count-up
    // takes. 140.5 of 200 is 70.25 percent, shown as 70%.
    for (int i = 0; i < 60; ++i) engine::Engine::Step(1.0 / 60.0);
    // The time scale is set through a static call and belongs to no object of this test, so it is
    // put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(stamina->slider_Pysical->value(), 140.5f / 200.0f);
    EXPECT_EQ(stamina->label_Pysical->text(), "70%");
    EXPECT_FALSE(stamina->label_AmountChange->gameObject()->activeSelf());
    EXPECT_EQ(player.staminaPrevVal, -1.0f);
    engine::GameObject::Destroy(canvas);
}

// A whole match with the user's side played through its panels by the computer players: every
// pitch's swing goes through a tap, every pitch of its own through the stick, and the match ends
// by its rules.
TEST_F(MatchControlsTest, AMatchPlayedThroughThePanelsByTheComputerPlayersEndsByTheRules) {
    engine::LogCapture log;
    PlayAwayThroughThePanels();
    engine::GameObject* go = engine::GameObject::Create("PanelBatter");
    auto* player = go->AddComponent<PanelBatterPlayer>();
    player->batterUI = batter();
    MatchPitcherUI* pitcher = root->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    ASSERT_NE(pitcher, nullptr);
    // The computer player sits on the pitching panel's own object, whereas the batting one has an
    // object of its own that the test destroys at the end.
    auto* thrower = pitcher->gameObject()->AddComponent<PitcherPanelAI>();
    thrower->SetPanel(pitcher);
    // A fixed seed makes the thrower's choices repeat from run to run, which keeps the totals
    // checked below steady.
    thrower->Seed(3);
    int swingResults = 0;
    match.gameMgr()->gameInterface->uiDelegaters.AttachDelegate("OnRefreshBatterSwingResult", this,
                                                                [&](const auto&) { ++swingResults; });
    // The loop ends when the match is over, when a step reports failure or at the frame limit. In
    // the last two cases the check below fails and prints the state in which the match stopped.
    for (int frame = 0; frame < Match::HeadlessMatch::kFrameLimit && !match.isOver(); ++frame)
        if (!match.Step()) break;
    EXPECT_TRUE(match.isOver()) << EnumToString(match.gameMgr()->GetGameState());
    EXPECT_TRUE(info().IsGameEnd());
    // These are lower bounds, not exact counts: they show that the panels were really used while
    // leaving room for changes in how a match unfolds.
    EXPECT_GT(player->swings, 20);
    // A tap that went ungraded, or a pitch that was graded twice, would break this equality.
    EXPECT_EQ(swingResults, player->swings) << "every tap in flight is one graded swing";
    EXPECT_GT(thrower->pitchesThrown, 50);
    // At least nine, since a tied game may go on into extra innings.
    EXPECT_GE(info().inning(), 9);
    engine::GameObject::Destroy(go);
}

// The batting user's runner buttons, kept hidden while running is automatic and shown here as a
// player who runs his own runners sees them. On a ball in play a press of "all on" gives the
// runners on their way the next base after theirs (those the advance rule lets go on); on a ball in
// the air a press of "all back" turns the runners waiting halfway back to their bases.
TEST_F(MatchControlsTest, TheAllRunnersButtonsSendTheRunnersOnAndBack) {
    // Plays a match to its end and presses a runner button whenever the play offers the chance.
    // The checks need only one success of each kind, because no single play is sure to have
    // runners in the right state.
    engine::LogCapture log;
    PlayAwayThroughThePanels();
    engine::GameObject* go = engine::GameObject::Create("PanelBatter");
    go->AddComponent<PanelBatterPlayer>()->batterUI = batter();
    MatchPitcherUI* pitcher = root->At<MatchPitcherUI>(GamePlaySceneUI::Pitcher);
    ASSERT_NE(pitcher, nullptr);
    auto* thrower = pitcher->gameObject()->AddComponent<PitcherPanelAI>();
    thrower->SetPanel(pitcher);
    thrower->Seed(5);
    auto* host = UIBase::MakeUI<MatchRunnerUI>(root->transform(), UIResc("GamePlay", "RunnerUI"), true);
    ASSERT_NE(host, nullptr);
    RunnerControlUI* buttons = host->runCtrlUI();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->item_advanceAll.get(), nullptr);
    ASSERT_NE(buttons->item_returnAll.get(), nullptr);
    namespace Sim = Zelt::Mechanism;
    using RunnerState = Sim::runnerState;
    // Gives the runners still in play that are in the asked state. Slot 0 is left out and empty
    // slots are skipped. The pointers are used only within the same frame, before the match takes
    // another step.
    const auto runners = [](Sim::OffenseManager& offense, RunnerState state) {
        std::vector<const Sim::RunnerAI*> found;
        for (size_t slot = 1; slot < offense.runnerAI.size(); ++slot)
            if (const Sim::RunnerAI* r = offense.runnerAI[slot]; r && !r->isOut && r->currState == state)
                found.push_back(r);
        return found;
    };
    int sentOn = 0, sentBack = 0;
    // Holds back further presses during one play. It survives only while the Control state lasts
    // with the away side attacking, so it drops by itself before the next play.
    bool pressed = false;
    for (int frame = 0; frame < Match::HeadlessMatch::kFrameLimit && !match.isOver(); ++frame) {
        if (!match.Step()) break;
        const bool control = match.gameMgr()->GetGameState() == S::Control &&
                             match.gameMgr()->attackTeam() == Match::Instance::awayTeam();
        pressed = pressed && control;
        Sim::OffenseManager* offense = Sim::Instance::OFFENSE_MANAGER();
        // The offence manager is fetched anew each frame and may be null, so it is tested before
        // any runner is read.
        if (!control || pressed || !offense) continue;
        // All back once a play while a runner waits halfway; else all on while one runs short of
        // home, until a runner is sent on (the advance rule may hold them back at first).
        if (const auto waiting = runners(*offense, RunnerState::halfway); !waiting.empty()) {
            pressed = true;
            buttons->item_returnAll->OnActionClick();
            // Counted straight after the click with no match step in between, so a changed state
            // can only come from the button.
            for (const Sim::RunnerAI* r : waiting) sentBack += r->currState == RunnerState::halfway_return;
        } else if (auto running = runners(*offense, RunnerState::run); !running.empty()) {
            // A runner heading for home has no base after it, so "all on" could not send him
            // further. He is left out, and if nobody else is running the button is not pressed.
            std::erase_if(running,
                          [](const Sim::RunnerAI* r) { return r->targetBase == Sim::MBaseType::BaseH; });
            if (running.empty()) continue;
            // The targets are copied before the press, because the press itself may change
            // targetBase and leave nothing to compare with.
            std::vector<Sim::MBaseType> heading;
            for (const Sim::RunnerAI* r : running) heading.push_back(r->targetBase);
            buttons->item_advanceAll->OnActionClick();
            // The press may move the target or only book the next base in reserve, so the further
            // of the two counts. A runner heading for first who then has second in either field is
            // one sent on. If nobody moved, pressed stays false and the next frame tries again.
            for (size_t k = 0; k < running.size(); ++k)
                if (std::max(running[k]->targetBase, running[k]->reserveBase) > heading[k]) {
                    ++sentOn;
                    pressed = true;
                }
        }
    }
    EXPECT_GT(sentOn, 0);
    EXPECT_GT(sentBack, 0);
    engine::GameObject::Destroy(go);
}

// The timing button panel stays hidden at every state; the pitch's start turns its button off and
// on again, with the title of each.
TEST_F(MatchControlsTest, TheTimingPanelHidesItselfAndItsButtonFollowsThePitchesStart) {
    engine::LogCapture log;
    BattingTimingUI* timing = batter() ? batter()->timingUI() : nullptr;
    ASSERT_NE(timing, nullptr);
    engine::Transform* button = timing->transform()->Find("Button");
    ASSERT_NE(button, nullptr);
    auto* control = button->GetComponent<engine::Button>();
    auto* title = button->Find("Title")->GetComponent<engine::Image>();
    // The panel is shown again before each state, so finding it hidden must be the work of this
    // OnEnter and not left over from the previous round.
    for (S state : {S::Ready2Hit, S::ThrowWait, S::Throw, S::ThrowEnd}) {
        timing->SetActive(true);
        timing->OnEnter(state);
        EXPECT_FALSE(timing->isActive()) << EnumToString(state);
    }
    // The title runs opposite to the button: BATTING_ON while it can't be pressed, BATTING_OFF
    // once the pitch's start has enabled it.
    timing->Reset();
    EXPECT_FALSE(control->interactable());
    ASSERT_NE(title->sprite(), nullptr);
    EXPECT_EQ(title->sprite()->name, "BATTING_ON");
    timing->OnEnter(S::ThrowStart);
    EXPECT_FALSE(timing->isActive());
    EXPECT_TRUE(control->interactable());
    EXPECT_EQ(title->sprite()->name, "BATTING_OFF");
    // Compared with the string table's own entry rather than with fixed words, so rewording the
    // text does not break the test.
    EXPECT_EQ(timing->transform()->Find("Desc")->GetComponent<engine::Text>()->text(),
              Manage::Utility::GetString(910003));
}

TEST_F(MatchControlsTest, TheSmallZoneMarksThePitchAndTheSwingAndAFailedReleaseCountsAsAGoodGuess) {
    engine::LogCapture log;
    MatchStrikeZoneUI* zone = batter()->pitchInfoUI()->strikeZone2DUI.get();
    ASSERT_NE(zone, nullptr);
    // Tells where a marker stands: -1 when hidden, the area's index when it hangs under one of the
    // directions and 4 when it is shown anywhere else. Visibility is tested first because a hidden
    // marker can still have an area as its parent.
    const auto under = [&](const engine::Handle<engine::GameObject>& marker) {
        if (!marker->activeSelf()) return -1;
        for (size_t k = 0; k < zone->go_Direction.size(); ++k)
            if (marker->transform()->parent() == zone->go_Direction[k]->transform())
                return static_cast<int>(k);
        return 4;
    };
    using P = PitchDirectionType;
    zone->Init();
    // Area numbers start at 1 and indices at 0, so pitchArea_4 is entry 3. False marks a ball,
    // which lights that area's ball mark and leaves the strike marker hidden.
    zone->UpdatePitch(P::pitchArea_4, false, PitchRelease::Normal);
    EXPECT_TRUE(zone->pitch_Ball[3]->gameObject()->activeSelf()) << "a ball in its area";
    EXPECT_EQ(under(zone->goPitch_Strike), -1);

    // The pitch is set before the swing in every round, so there is something to judge the guess
    // against. Here area 1 was guessed for a ball in area 4, which is a miss, and the guess marker
    // lands under index 0.
    zone->UpdateBatting(P::pitchArea_1);
    EXPECT_FALSE(zone->CalcBattingPredictSuccess());
    EXPECT_EQ(under(zone->goBatting_Predict), 0);

    // Init clears the marks of the round before, so each round is judged by itself. Pitch and
    // swing now share area 2, and a single success mark under index 1 takes the place of the two
    // separate ones.
    zone->Init();
    zone->UpdatePitch(P::pitchArea_2, true, PitchRelease::Great);
    zone->UpdateBatting(P::pitchArea_2);
    EXPECT_TRUE(zone->CalcBattingPredictSuccess());
    EXPECT_EQ(under(zone->goBatting_Success), 1) << "a right guess shows one mark";
    EXPECT_EQ(under(zone->goPitch_Strike), -1);
    EXPECT_EQ(under(zone->goBatting_Predict), -1);

    zone->Init();
    // Passed in as a ball, yet the failed grade overrides that. The guess of area 1 against a
    // pitch in area 3 then counts as right, while both directions are still reported as they were
    // given.
    zone->UpdatePitch(P::pitchArea_3, false, PitchRelease::Failed);
    EXPECT_TRUE(zone->bStrike) << "a failed release counts as a strike";
    EXPECT_TRUE(zone->goPitch_Failed->activeSelf());
    zone->UpdateBatting(P::pitchArea_1);
    EXPECT_TRUE(zone->CalcBattingPredictSuccess());
    EXPECT_EQ(zone->GetPitchingDir(), P::pitchArea_3);
    EXPECT_EQ(zone->GetBattingDir(), P::pitchArea_1);
}

TEST_F(MatchControlsTest, TheStadiumZoneLightsAStrikeNotABallAndMovesAFailedPitchToTheSwing) {
    engine::LogCapture log;
    // This object hides the fixture's member of the same name: in this test root is the zone, not
    // the scene's UI.
    engine::GameObject* root = engine::GameObject::Create("StrikeZone3D");
    auto* zone = root->AddComponent<StrikeZone3D>();
    // The zone's visible object is the root itself, which is why Clear at the end leaves root
    // inactive.
    zone->goZone = root;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* area = engine::GameObject::Create("Area");
        area->transform()->SetParent(root->transform(), false);
        zone->meshLocations.emplace_back(area->AddComponent<engine::MeshRenderer>());
        auto* fx = area->AddComponent<StrikeZone3DFx>();
        // One effect object for each kind below max, so that the kinds can be used directly as
        // indices into goFx.
        for (int k = 0; k < StrikeZone3DFx::max; ++k) {
            engine::GameObject* effect = engine::GameObject::Create("Fx");
            effect->transform()->SetParent(area->transform(), false);
            fx->goFx.emplace_back(effect);
        }
        zone->fx.emplace_back(fx);
    }
    const auto shown = [&] {
        std::vector<int> up;
        for (int i = 0; i < 4; ++i)
            if (zone->meshLocations[i]->gameObject()->activeSelf()) up.push_back(i);
        return up;
    };
    zone->InitZone(true);
    // The arguments are the area's index, whether it is the pitch or the swing, and whether it is
    // to be shown. With false at the end nothing lights up, so the batter can't read a ball from
    // the zone.
    zone->SetLocation(2, true, false);
    EXPECT_TRUE(shown().empty()) << "a ball is not shown";
    zone->SetLocation(2, true, true);
    EXPECT_EQ(shown(), std::vector<int>{2});
    EXPECT_EQ(zone->meshLocations[2]->material(), zone->matPitch.get());
    EXPECT_TRUE(zone->fx[2]->goFx[StrikeZone3DFx::pitch]->activeSelf());
    // The swing lights its own area beside the pitch's, since the two differ: area 2 from the
    // pitch and area 0 from the swing.
    zone->SetLocation(0, false, true);
    EXPECT_EQ(shown(), (std::vector<int>{0, 2}));
    EXPECT_EQ(zone->meshLocations[0]->material(), zone->matHit.get());

    zone->InitZone(false);
    // The grade has to be in place before the swing arrives, because it decides how the swing is
    // treated. No pitch location is given in this round, yet pitchLoc becomes 3 from the swing
    // alone.
    zone->SetPitchRelease(PitchRelease::Failed);
    zone->SetLocation(3, false, true);
    EXPECT_EQ(zone->pitchLoc, 3) << "a failed pitch goes where the batter swung";
    EXPECT_EQ(zone->meshLocations[3]->material(), zone->matRight.get());
    EXPECT_TRUE(zone->fx[3]->goFx[StrikeZone3DFx::right]->activeSelf());
    // With pitch and swing in one area the effect for a right guess replaces the ordinary batting
    // effect instead of playing along with it.
    EXPECT_FALSE(zone->fx[3]->goFx[StrikeZone3DFx::batting]->activeSelf());
    zone->Clear();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(shown().empty());
    engine::GameObject::Destroy(root);
}

TEST_F(MatchControlsTest, ThePitchLogShowsTheLastTenPitchesWithAFoulAsAHit) {
    engine::LogCapture log;
    StrikeZoneUI* zone = batter()->strikeZoneUI();
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->img_ball.size(), 10u);
    info().ClearPitchingData();
    // Each pitch carries its number in its x value, so pitch 5 lies at 0.05 and a marker's place
    // tells which pitch it stands for.
    for (int i = 1; i <= 14; ++i) info().AddPitchingData(0.01f * i, 0.5f);
    zone->Refresh_Log(true);
    int shown = 0;
    // activeSelf is the object's own flag, so the count does not depend on whether a parent is
    // shown.
    for (const auto& marker : zone->img_ball) shown += marker->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    // Fourteen pitches less ten markers leaves out the first four, so marker 0 must stand where
    // pitch 5 falls on the screen.
    const engine::Vector3 fifth = GameUtil::GameWorldToScreen({0.05f, 0.5f, 0.0f});
    EXPECT_FLOAT_EQ(zone->img_ball[0]->transform()->position().x, fifth.x) << "pitches 5 to 14";
    EXPECT_FALSE(zone->pitchLog->activeSelf());
    EXPECT_NE(zone->img_ball[0]->sprite(), nullptr) << "the atlas has the marks";
    // The full set of results comes down to a few marks: a foul uses the hit's, a strikeout the
    // strike's and a hit batter the ball's. The names are compared as text, not as pointers.
    EXPECT_STREQ(StrikeZoneUI::ResultSprite(HitResult::Foul), "ID_ICON_HIT");
    EXPECT_STREQ(StrikeZoneUI::ResultSprite(HitResult::StrikeOut), "ID_ICON_STRIKE");
    EXPECT_STREQ(StrikeZoneUI::ResultSprite(HitResult::HitByPitch), "ID_ICON_BALL");
}

// The pitching panel's stick while the user's side fields: the guide hides the knob for 1.5 s
// with the stick already available, then hands over to the pitch selection.
TEST_F(MatchControlsTest, TheStickGuideHidesTheKnobForOneAndAHalfSecondsThenCallsTheSelection) {
    engine::LogCapture log;
    // Only the home side's ownership is set here, since it fields in the top half. That is enough
    // for the stick to show.
    Match::Instance::homeTeam()->teamInfo->myTeam = true;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("StickCanvas");
    canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("JoystickUI");
    go->transform()->SetParent(canvas->transform(), false);
    // The stick is put together by hand from bare objects, and its references are filled in before
    // Init is called.
    auto* stick = go->AddComponent<JoystickUI>();
    stick->go_Joystick = go;
    engine::GameObject* knob = engine::GameObject::Create<engine::RectTransform>("Knob");
    knob->transform()->SetParent(go->transform(), false);
    stick->sprite_StickMain = knob->AddComponent<engine::Image>();
    engine::GameObject* guide = engine::GameObject::Create<engine::RectTransform>("Guide");
    guide->transform()->SetParent(go->transform(), false);
    stick->label_Guide = guide->AddComponent<engine::Text>();
    stick->Init();
    int selections = 0;
    stick->onPitchSelectUI = [&] { ++selections; };
    // Asks for the guide before the state is entered. OnEnter then shows the guide text in place
    // of the knob.
    info().SetPitchGuide(true);
    stick->OnEnter(S::Ready2Hit);
    EXPECT_TRUE(stick->isActive()) << "the fielding side is the user's";
    EXPECT_TRUE(stick->isEnable());
    EXPECT_FALSE(knob->activeSelf());
    EXPECT_TRUE(guide->activeSelf());
    EXPECT_EQ(stick->label_Guide->text(), Manage::Utility::GetString(912047));
    // 80 frames are about 1.33 s, just short of the 1.5 s. The 20 after them bring it to about
    // 1.67 s, so the selection must be called in between, and exactly once.
    for (int i = 0; i < 80; ++i) engine::Engine::Step(1.0 / 60.0);
    EXPECT_EQ(selections, 0) << "still within 1.5 s";
    for (int i = 0; i < 20; ++i) engine::Engine::Step(1.0 / 60.0);
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(knob->activeSelf());
    EXPECT_FALSE(guide->activeSelf());
    // The request is used up once the guide has run its time.
    EXPECT_FALSE(info().isPitcherGuide);
    stick->OnEnter(S::ThrowWait);
    EXPECT_FALSE(stick->isEnable());
    EXPECT_FALSE(stick->isActive());
    engine::GameObject::Destroy(canvas);
}

TEST_F(MatchControlsTest, ThePitchSelectionFillsAnAreasSlotsAndCountsTheDecisionDown) {
    engine::LogCapture log;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
    auto* panel =
        UIBase::MakeUI<PitcherSelectUI>(canvas->transform(), UIResc("GamePlay", "PitchSelectUI"), true);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->itemUI.size(), 8u);
    using P = PitchDirectionType;
    // Fills in only the fields that this test reads or that tell the suggestions apart; the others
    // keep their defaults.
    const auto suggestion = [](P area, int tid) {
        Match::PitchingPredictionData data;
        data.direction = area;
        data.pitchTID = tid;
        data.velocity = 140;
        return data;
    };
    Match::PitchingPredictionList list;
    // Two suggestions share area 2 and one lies in area 3, which covers both a full area and an
    // area with a single choice.
    list.listPredictData = {suggestion(P::pitchArea_2, 1101), suggestion(P::pitchArea_2, 1102),
                            suggestion(P::pitchArea_3, 1103)};
    panel->Reset();
    panel->SetSlot(list);
    const std::vector<PitcherSlotItemUI*>& upperRight = panel->GetDicSlotList(P::pitchArea_2);
    ASSERT_EQ(upperRight.size(), 2u);
    EXPECT_TRUE(upperRight[0]->predictData && upperRight[1]->predictData) << "two of one area fill both";
    // Which suggestion lands in which slot is left open; they only have to differ, so neither has
    // been placed twice.
    EXPECT_NE(upperRight[0]->predictData->pitchTID, upperRight[1]->predictData->pitchTID);
    // Each slot carries the extras of the pitching panel's: its ball background, the ball's
    // break icon and the speed's outline; the catcher's box sits beside them.
    for (const PitcherSlotItemUI* item : upperRight) {
        auto* bg = item->sprite_BG ? item->sprite_BG->GetComponent<AtlasImage>() : nullptr;
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->spriteName(), "IN_BALL_002") << "a ball suggestion";
        EXPECT_NE(item->sprite_BG->sprite(), nullptr) << "the atlas has it";
        EXPECT_NE(item->ballUI.get(), nullptr);
        EXPECT_NE(item->outline_Velocity.get(), nullptr);
    }
    EXPECT_NE(panel->detectUI.get(), nullptr);

    // The lower-left area has one: both of its directions choose it.
    std::vector<int> chosen;
    // The callback may be handed a null when nothing is chosen, so only real suggestions are
    // recorded.
    panel->onSelectPitch = [&](const Match::PitchingPredictionData* data) {
        if (data) chosen.push_back(data->pitchTID);
    };
    // Both left-down directions belong to pitchArea_3. With one suggestion there, each of them
    // reports 1103.
    panel->SetSelect(StickDirections::LeftD_Up);
    panel->SetSelect(StickDirections::LeftD_Down);
    EXPECT_EQ(chosen, (std::vector<int>{1103, 1103}));
    panel->SetSelect(StickDirections::None);
    EXPECT_EQ(chosen.size(), 2u) << "the dead zone reports nothing";
    for (const auto& item : panel->itemUI) EXPECT_FALSE(item->sprite_Select->activeSelf());

    // The decision countdown: colours at 9/13 and 3/13 of the time left, 3-2-1 at its end.
    PitcherRerollUI* reroll = panel->rerollUI.get();
    const float limit = reroll->actionLimitTime;
    ASSERT_GT(limit, 3.0f);
    const struct {
        float left;
        int color;
    } colours[] = {{limit, 101}, {limit * 9.0f / 13.0f, 103}, {limit * 3.0f / 13.0f, 301}};
    // The times sit exactly on the borders, and a border already belongs to the later colour. If
    // the limit were 13 s, the change to 103 would come at 9 s left and the change to 301 at 3 s
    // left.
    for (const auto& c : colours) {
        reroll->SetTimerColor(c.left);
        EXPECT_EQ(reroll->uiGradient->color1(), ContentsColorTBL::GetColor(c.color)) << c.left;
    }
    reroll->SetTimerTime(3.5f);
    EXPECT_FALSE(reroll->timerGroup->activeSelf());
    // The number is rounded up: 2.5 s left reads "3". At 3.5 s it would be a 4, so the group is
    // still hidden.
    reroll->SetTimerTime(2.5f);
    EXPECT_TRUE(reroll->timerGroup->activeSelf());
    EXPECT_EQ(reroll->label_Time->text(), "3");

    // The ready gauge ends the choice once full; then neither panel is shown.
    int nexts = 0;
    panel->onSelectNext = [&] { ++nexts; };
    panel->SetReroll(false);
    // Passes the address of the data inside the slot, so that slot must keep its suggestion while
    // the gauge is using it.
    panel->SetReadyGauge(&*upperRight[0]->predictData);
    PitcherSelectSlotUI* ready = panel->selectSlotUI.get();
    ASSERT_TRUE(ready->isActive());
    // The gauge's OnUpdate is called by hand after each engine step. The bound of one second past
    // its full time ends the loop if the callback never comes, and the count below then fails.
    while (nexts == 0 && ready->timer.Time() < ready->fullTime + 1.0f) {
        engine::Engine::Step(1.0 / 60.0);
        ready->OnUpdate();
    }
    EXPECT_EQ(nexts, 1);
    EXPECT_FALSE(ready->isActive());
    EXPECT_FALSE(reroll->isActive());

    // A reroll lays out anew: the countdown from the full time without the button.
    panel->SetReroll(true);
    EXPECT_TRUE(reroll->isActive());
    EXPECT_FALSE(reroll->buttonGroup->activeSelf());
    // Exactly zero, because the timer has only just been restarted and no frame has passed since.
    EXPECT_EQ(reroll->timer.Time(), 0.0f);
    engine::GameObject::Destroy(canvas);
}

}  // namespace
