/*
 * Plays simulated pitches against a real match and checks what the batting panels show and what
 * they write into the match's game info. Pitch sets up one throw, FlyTo moves the ball and the
 * panels together, and Enter announces a state to both. Touches travel from a panel through its
 * onSwing to OnSwing and the game interface, whose delegate then updates the gauge and the pitch
 * information. Tests and panels share the one game info, so a gauge value or swing direction
 * written in one step is read in the next. Pitch has to come before FlyTo, because it selects the
 * pitch and builds the ball's path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTables.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/MeshRenderer.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "foundation/GameSetting.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BaseAngleTBL.h"
#include "match/ball/BattingReleaseTBL.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/flow/Instance.h"
#include "match/flow/Pitching.h"
#include "match/flow/RescLoader.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/GameGlobal.h"
#include "tables/TableManager.h"
#include "tests/ui/UiFixture.h"
#include "ui/BatterPitchInfoUI.h"
#include "ui/BatterPredictButtonUI.h"
#include "ui/BatterPredictUI.h"
#include "ui/BattingControlUI.h"
#include "ui/BattingGaugeUI.h"
#include "ui/ColorRegister.h"
#include "ui/MatchView.h"
#include "ui/StrikeZone3D.h"
#include "ui/UIRawImageUV.h"

namespace {

using GS = GameStateType;
using testsupport::Pointer;

// The batter's panels from their shipped templates on a screen of their own, over a match between
// the first two shipped clubs in which the away side (the user's) bats. The test plays the part of
// the batter HUD: it passes the states on and turns a touch into one swing per pitch.
class BattingPanelsTest : public uitest::UiFixture {
  protected:
    // The order matters: the clubs are read from the tables, the teams are built from the clubs,
    // and the match needs the teams. The panels come last, so the MatchView above them already
    // holds the match when their Init runs.
    void SetUp() override {
        UiFixture::SetUp();
        {
            // The shipped tables, whether or not the UI root's labels loaded them already.
            engine::LogCapture quiet;
            // Emptying the tables and unloading the resources before Initialize makes the load
            // start afresh, so the rows do not depend on what ran earlier in the process.
            TableManager::Inst().Destroy();
            AssetLoader::UnLoadResc();
            AppTables::Initialize();
        }
        std::vector<int> clubs;
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        // The first two entries are indexed below, so a shorter list has to stop the set-up here.
        ASSERT_GE(clubs.size(), 2u);
        data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
        data->Initialize();
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", true));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
        engine::GameObject::Create("BaseBall")->AddComponent<BallPhysics>();
        ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, false));
        gm = Match::Instance::gameMgr();

        screen = engine::GameObject::Create<engine::RectTransform>("Screen");
        screen->AddComponent<MatchView>()->gameMgr = gm;
        screen->AddComponent<engine::Canvas>()->SetSortingOrder(50);
        screen->AddComponent<engine::GraphicRaycaster>();
        control = Make<BattingControlUI>("UI/GamePlay/BattingControlUI", {0, 0});
        gauge = Make<BattingGaugeUI>("UI/GamePlay/GaugeUI", {400, 0});
        pitchInfo = Make<BatterPitchInfoUI>("UI/GamePlay/PitchInfoUI", {-420, 200});
        predict = Make<BatterPredictUI>("UI/GamePlay/PredictUI", {0, 0});
        // Make gives null for a missing template or component; this stops the set-up before the
        // callbacks below use the pointers.
        ASSERT_TRUE(control && gauge && pitchInfo && predict);
        // Both panels lead to the same handler, so an area number means the same part of the zone
        // whichever panel was touched.
        control->onSwing = [this](int area) { OnSwing(area); };
        predict->onSwing = [this](int area) { OnSwing(area); };
        // The delegate's arguments are ignored: the grade is worked out again from the gauge value
        // in the game info. Whatever changes gaugeVal before this runs therefore changes the
        // timing shown.
        gi().uiDelegaters.AttachDelegate("OnRefreshBatterSwingResult", this, [this](const auto&) {
            gauge->OnSwingResult();
            const Match::BattingGaugeInfo& g = info().battingGaugeInfo();
            pitchInfo->ApplyBattingTiming(g.GetBattingResult(g.gaugeVal), info().enum_SwingDirection());
        });
        Frames(1);
    }
    void TearDown() override {
        // The view holds no match once it is gone, as the match scene's does.
        screen->GetComponent<MatchView>()->gameMgr = nullptr;
        Match::Instance::Destroy();
        Zelt::Mechanism::Instance::Destroy();
        // One test turns miles per hour on. Resetting it here, and not at the end of that test,
        // also covers a test that stops early at a failed assertion.
        GameSetting::UpdateSetting(SettingType::IsMph, false, false);
        UiFixture::TearDown();
    }
    // The panel is attached to the screen and placed before Init, so Init runs with the MatchView
    // among its parents. A null result means either that no template has this name or that its
    // root lacks the component T.
    template <typename T>
    T* Make(const char* name, engine::Vector2 at) {
        engine::GameObject* go = engine::Template::Instantiate(name);
        if (!go) return nullptr;
        go->transform()->SetParent(screen->transform(), false);
        go->GetComponent<engine::RectTransform>()->SetAnchoredPosition(at);
        T* panel = go->GetComponent<T>();
        if (panel) panel->Init();
        return panel;
    }
    // The HUD's swing handler: one swing per pitch.
    void OnSwing(int area) {
        // Counted before the check below, so refused touches are included: two taps at one pitch
        // give two requests but one swing.
        ++swingRequests;
        if (info().battingInfo.isSwingMotion) return;
        info().battingInfo.SetSwingMotion(true);
        gi().OnPlaySwing(area);
    }
    void Enter(GS state) {
        // The match changes state before the panels hear of it, so a panel that reads the state
        // from the match in OnEnter sees the new one. Inactive panels are told too, since entering
        // a state is what can show them.
        gm->SetGameState(state, true);
        for (IGameStateUI* ui : std::initializer_list<IGameStateUI*>{control, gauge, pitchInfo, predict})
            ui->OnEnter(state);
    }
    void Update(GS state) {
        // Unlike Enter, this skips hidden panels, so a panel that hid itself gets no updates until
        // something shows it again.
        for (IGameStateUI* ui : std::initializer_list<IGameStateUI*>{control, gauge, pitchInfo, predict})
            if (ui->isActive()) ui->OnUpdate(state);
    }
    // A strike of the pitcher's first pitch to the area, thrown after a release of that grade.
    void Pitch(PitchDirectionType area, PitchRelease release, int velocity) {
        Enter(GS::Ready2Hit);
        info().ResetReleaseResult();
        // The flag stays true after a swing. Without this reset, OnSwing would drop each swing at
        // the pitches that follow in the same test.
        info().battingInfo.SetSwingMotion(false);
        Match::PitchingPredictionData pitch;
        pitch.direction = area;
        // Taking the pitch from the pitcher's own repertoire gives an ID that the ball table
        // should know; the lookup below is dereferenced without a check.
        pitch.pitchTID = pitcher()->playerAttribute->GetFirstPitchTID();
        pitch.isStrike = true;
        pitch.velocity = velocity;
        info().SetPitchingData(pitch);
        info().SetPitchingResult(release);
        gm->gameAct->pitching.SelectPitch(pitch.pitchTID, {0.0f, 0.75f}, release);
        // The pitch path, as the play module builds it when the match enters Throw.
        const Match::PitchInfo& thrown = gm->gameAct->pitching.OnPitchInfo();
        // The path runs from z 17.5 at the release to z 0 at the plate, ending at the x and y that
        // SelectPitch worked out. It therefore has to be built after that call.
        gm->ballMgr->BuildSplinePoint(*BallDataTBL::TryGetData(thrown.pitchTID), thrown.ballMovement,
                                      {0, 1.8f, 17.5f}, {thrown.pitchPos.x, thrown.pitchPos.y, 0.0f});
        // Throw is entered last, so the panels find the pitch data, the release grade and the
        // ball's path complete when they react to it.
        Enter(GS::Throw);
    }
    // The ball's flight t seconds after the release, with the panels following it.
    void FlyTo(float t) {
        // The time is absolute, not a step: FlyTo(0.2) after FlyTo(0.1) puts the ball at 0.2
        // seconds. The ball moves first because the gauge reads its timing in the update that
        // follows.
        gm->ballMgr->UpdateBallLocation(t, info().ballReachTime());
        Update(GS::Throw);
    }
    float ExpectedGauge() const {
        const BallManager& ball = *gm->ballMgr;
        // The swing's own time is added to the ball's, so the gauge runs ahead of the ball by that
        // much. If the two times add up to 0.2 with a reach time of 0.5 and a zero ratio of 0.8,
        // the ratio is 0.5 and the gauge 0.76. The reach time and the zero ratio must both be
        // above zero.
        const float ratio = (GameGlobal::Inst().swingHitTiming() + ball.pitchTiming()) /
                            gm->gameInfo->ballReachTime() / ball.zeroRatio();
        return 1.0f - BattingGaugeUI::ACCEL(ratio) * 0.8f;
    }
    // The timing marker sits on the batter's side of the gauge.
    std::string TimingPath() {
        return std::string("Screen/GaugeUI/Gauge/") + (batter()->isLeftHand ? "PosLeft" : "PosRight") +
               "/Timing";
    }
    Match::GameInfo& info() { return *gm->gameInfo; }
    Match::GameInterface& gi() { return *gm->gameInterface; }
    const Match::Player* batter() { return gm->attackTeam()->curBatter(); }
    const Match::Player* pitcher() { return gm->defenseTeam()->pitcher(); }
    static std::string TextOf(const std::string& path) {
        // The lookup is dereferenced directly, so the path has to name an object that is showing
        // and has a Text.
        return Object(path.c_str())->GetComponent<engine::Text>()->text();
    }
    static std::string SpriteOf(const std::string& path) {
        const auto& sprite = Object(path.c_str())->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name : "";
    }

    std::shared_ptr<DataManager> data;
    GameManager* gm = nullptr;
    engine::GameObject* screen = nullptr;
    BattingControlUI* control = nullptr;
    BattingGaugeUI* gauge = nullptr;
    BatterPitchInfoUI* pitchInfo = nullptr;
    BatterPredictUI* predict = nullptr;
    // Counts calls of OnSwing, not swings made; tests that replace onSwing leave it at zero.
    int swingRequests = 0;
};

constexpr const char* kControl = "Screen/BattingControlUI/Areas/";

// The figures fix the curve's shape: ACCEL(0.5) is 0.3, giving 1 - 0.3 * 0.8 = 0.76, so the gauge
// falls slowly at first. At ratio 1 it still has 0.2 left, and it reaches zero only at 1.25.
TEST_F(BattingPanelsTest, TheGaugeCurveFallsFromOneToZeroAsThePitchComesIn) {
    EXPECT_FLOAT_EQ(1.0f - BattingGaugeUI::ACCEL(0.0f) * 0.8f, 1.0f);
    EXPECT_FLOAT_EQ(1.0f - BattingGaugeUI::ACCEL(0.5f) * 0.8f, 0.76f);
    EXPECT_FLOAT_EQ(1.0f - BattingGaugeUI::ACCEL(1.0f) * 0.8f, 0.2f);
    EXPECT_NEAR(1.0f - BattingGaugeUI::ACCEL(1.25f) * 0.8f, 0.0f, 1e-6f);
}

TEST_F(BattingPanelsTest, EachAreaSwingsAtItsPartOfTheZoneAndShowsTheBattersValueThere) {
    std::vector<int> areas;
    // This handler replaces the fixture's, so touches are recorded and do not reach the match. The
    // one-swing rule does not apply, and four presses in a row each count.
    control->onSwing = [&areas](int area) { areas.push_back(area); };
    Enter(GS::Ready2Hit);
    ASSERT_TRUE(control->isActive());
    const PlayerBase& card = *batter()->playerBase;
    // The order is part of the check: the index in this list is the area number the panel must
    // report, from LT as 0 to RB as 3.
    const struct {
        const char* name;
        PlayerDetailStat stat;
    } cases[] = {{"LT", PlayerDetailStat::B_CourceLT},
                 {"RT", PlayerDetailStat::B_CourceRT},
                 {"LB", PlayerDetailStat::B_CourceLB},
                 {"RB", PlayerDetailStat::B_CourceRB}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string area = std::string(kControl) + cases[i].name;
        SCOPED_TRACE(area);
        EXPECT_EQ(TextOf(area + "/Value"), std::to_string(card.GetStat(cases[i].stat)));
        EXPECT_EQ(Object((area + "/TouchIcon").c_str()), nullptr);
        Pointer::Press(Pointer::CenterOf(area));
        // Checked while the finger is still down: the swing is sent on the press, not on the
        // release.
        EXPECT_EQ(areas.size(), i + 1);
        EXPECT_EQ(areas.back(), static_cast<int>(i));
        EXPECT_NE(Object((area + "/TouchIcon").c_str()), nullptr);
        Pointer::Release();
        EXPECT_EQ(Object((area + "/TouchIcon").c_str()), nullptr);
    }
    EXPECT_FLOAT_EQ(Object("Screen/BattingControlUI/Areas")->GetComponent<engine::CanvasGroup>()->alpha(),
                    1.0f);

    // Once the throw starts the areas stay but are dimmed, and the stat values go. A null lookup
    // is how these tests recognise a hidden element.
    Enter(GS::ThrowStart);
    EXPECT_TRUE(control->isActive());
    EXPECT_FLOAT_EQ(Object("Screen/BattingControlUI/Areas")->GetComponent<engine::CanvasGroup>()->alpha(),
                    0.3f);
    EXPECT_EQ(Object((std::string(kControl) + "LT/Value").c_str()), nullptr);
    Enter(GS::HitDirecting);
    EXPECT_FALSE(control->isActive());
}

TEST_F(BattingPanelsTest, TheFirstSwingGuideReplacesTheAreasForASecondAndAHalf) {
    // The flag is a request for one showing. Entering Ready2Hit uses it up, which is why the
    // second Enter at the end brings no guide.
    info().SetBatterGuide(true);
    Enter(GS::Ready2Hit);
    EXPECT_NE(Object("Screen/BattingControlUI/Guide"), nullptr);
    EXPECT_EQ(TextOf("Screen/BattingControlUI/Guide"), Manage::Utility::GetString(912046));
    EXPECT_EQ(Object("Screen/BattingControlUI/Areas"), nullptr);
    EXPECT_FALSE(info().isBatterGuide);
    // The two waits bracket the change: after 1.4 seconds the guide still stands, and after 1.6 in
    // all the areas are back.
    Seconds(1.4);
    EXPECT_EQ(Object("Screen/BattingControlUI/Areas"), nullptr);
    Seconds(0.2);
    EXPECT_NE(Object("Screen/BattingControlUI/Areas"), nullptr);
    EXPECT_EQ(Object("Screen/BattingControlUI/Guide"), nullptr);
    Enter(GS::Ready2Hit);
    EXPECT_EQ(Object("Screen/BattingControlUI/Guide"), nullptr);
}

TEST_F(BattingPanelsTest, TheCatchersSignShowsItsAreaAlone) {
    Enter(GS::Ready2Hit);
    // Area numbers start at zero, so 2 is LB, the third name in SwingAreaTypeNames.
    gi().OnBatterPredictPitch(2);
    for (int i = 0; i < 4; ++i) {
        const std::string icon = "Screen/BattingControlUI/Predict/Predict" +
                                 std::string(BattingControlUI::SwingAreaTypeNames[static_cast<size_t>(i)]);
        EXPECT_EQ(Object(icon.c_str()) != nullptr, i == 2) << icon;
    }
    // A number outside the four areas takes the current sign away and is not treated as an error.
    gi().OnBatterPredictPitch(7);
    EXPECT_EQ(Object("Screen/BattingControlUI/Predict/PredictLB"), nullptr);
}

TEST_F(BattingPanelsTest, TheGaugeFollowsThePitchAndFreezesAtTheSwing) {
    Pitch(PitchDirectionType::pitchArea_1, PitchRelease::Excellent, 145);
    const float reach = info().ballReachTime();
    ASSERT_GT(reach, 0.0f);
    ASSERT_GT(gm->ballMgr->zeroRatio(), 0.0f);
    EXPECT_FALSE(info().battingGaugeInfo().areaRate.empty());
    EXPECT_TRUE(gauge->updateGauge);
    float last = 1.0f;
    // Samples the flight at 15, 30, 45 and 60 percent. Each value must match the formula and lie
    // strictly below the one before, starting from 1.
    for (int step = 1; step <= 4; ++step) {
        FlyTo(reach * 0.15f * static_cast<float>(step));
        const float value = info().battingGaugeInfo().gaugeVal;
        EXPECT_FLOAT_EQ(value, ExpectedGauge());
        EXPECT_LT(value, last);
        last = value;
    }
    EXPECT_EQ(Object(TimingPath().c_str()), nullptr);

    Pointer::Press(Pointer::CenterOf(std::string(kControl) + "RT"));
    Pointer::Release();
    const Match::BattingGaugeInfo& g = info().battingGaugeInfo();
    // The panel's area numbers start at 0 and the direction names at 1, so RT, number 1, becomes
    // pitchArea_2.
    EXPECT_EQ(info().enum_SwingDirection(), PitchDirectionType::pitchArea_2);
    // No update has run since the last sample, so the swing must be graded at exactly that gauge
    // value.
    EXPECT_EQ(info().enum_BattingResult(), g.GetBattingResult(last));
    EXPECT_EQ(info().isPullBatting(), g.IsPull(last));
    EXPECT_TRUE(info().isSwing);
    EXPECT_FALSE(gauge->updateGauge);
    EXPECT_FLOAT_EQ(gauge->gaugeValue(), last);
    EXPECT_NE(Object(TimingPath().c_str()), nullptr);
    EXPECT_TRUE(pitchInfo->bSwing);

    // A second tap at the same pitch reaches the handler but makes no swing.
    Pointer::Press(Pointer::CenterOf(std::string(kControl) + "LB"));
    EXPECT_NE(Object((std::string(kControl) + "LB/TouchIcon").c_str()), nullptr);
    Pointer::Release();
    EXPECT_EQ(swingRequests, 2);
    EXPECT_EQ(info().enum_SwingDirection(), PitchDirectionType::pitchArea_2);
    // The ball flies on and the pitch ends, yet the value stays. With the gauge still running, the
    // flight would have lowered it and ThrowEnd would have set it to zero.
    FlyTo(reach * 0.9f);
    Enter(GS::ThrowEnd);
    EXPECT_FLOAT_EQ(info().battingGaugeInfo().gaugeVal, last);
}

TEST_F(BattingPanelsTest, ATouchBeforeThePitchIsAFreeSwingThatGradesNothing) {
    Enter(GS::Ready2Hit);
    // With no release result there is no pitch to time the swing against. The direction is still
    // recorded, but the grade is Failed, isSwing stays false and the gauge is not stopped.
    info().ResetReleaseResult();
    Pointer::Press(Pointer::CenterOf(std::string(kControl) + "RB"));
    Pointer::Release();
    EXPECT_EQ(info().enum_SwingDirection(), PitchDirectionType::pitchArea_4);
    EXPECT_EQ(info().enum_BattingResult(), BattingRelease::Failed);
    EXPECT_FALSE(info().isSwing);
    EXPECT_TRUE(gauge->updateGauge);
}

TEST_F(BattingPanelsTest, APitchWithoutASwingLeavesGaugeValueZero) {
    Pitch(PitchDirectionType::pitchArea_3, PitchRelease::Normal, 140);
    FlyTo(info().ballReachTime() * 0.5f);
    EXPECT_GT(info().battingGaugeInfo().gaugeVal, 0.0f);
    // The value was above zero at half flight, so the zero below comes from entering ThrowEnd with
    // the gauge still running.
    Enter(GS::ThrowEnd);
    EXPECT_FLOAT_EQ(info().battingGaugeInfo().gaugeVal, 0.0f);
    EXPECT_FALSE(gauge->updateGauge);
}

TEST_F(BattingPanelsTest, ThePredictionButtonsShowTheBattersValuesAndSwingAtTheirArea) {
    // Starts from a real direction so that the reset to Max, meaning none chosen, can be seen to
    // come from Apply.
    info().battingInfo.SetSwingDirection(PitchDirectionType::pitchArea_4);
    Enter(GS::Ready2Hit);
    EXPECT_FALSE(predict->isActive());
    predict->Apply();
    EXPECT_EQ(info().enum_SwingDirection(), PitchDirectionType::Max);
    // The tutorial shows the panel it fills.
    predict->SetActive(true);
    const PlayerBase& card = *batter()->playerBase;
    const char* names[] = {"LT", "RT", "LB", "RB"};
    const PlayerDetailStat stats[] = {PlayerDetailStat::B_CourceLT, PlayerDetailStat::B_CourceRT,
                                      PlayerDetailStat::B_CourceLB, PlayerDetailStat::B_CourceRB};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TextOf(std::string("Screen/PredictUI/Btn") + names[i] + "/Contact"),
                  std::to_string(card.GetStat(stats[i])));

    std::vector<int> areas;
    // Records both ways in: the direct call reports 1, and the tap on LB reports 2.
    predict->onSwing = [&areas](int area) { areas.push_back(area); };
    predict->OnClickPrediction(1);
    Frames(1);
    Pointer::Tap("Screen/PredictUI/BtnLB");
    EXPECT_EQ(areas, (std::vector<int>{1, 2}));
}

TEST_F(BattingPanelsTest, ThePitchInformationShowsTheSwingsContactPowerAndThePitchsSpeed) {
    Pitch(PitchDirectionType::pitchArea_2, PitchRelease::Excellent, 145);
    FlyTo(info().ballReachTime() * 0.6f);
    // Forcing the gauge to its centre makes the grade Excellent whatever the flight gave. No FlyTo
    // may come between this and the swing, because the next update would overwrite the value.
    info().battingGaugeInfo().SetGaugeVal(info().battingGaugeInfo().centerRate);
    gauge->updateGauge = true;
    control->OnBatting(BattingControlUI::SwingAreaType::RT);
    ASSERT_EQ(info().enum_BattingResult(), BattingRelease::Excellent);

    const PlayerAttribute& stats = *batter()->playerAttribute;
    const bool fast = MatchUtility::IsFastBall(pitcher(), info().predictionData()->pitchTID);
    // The contact stat is the mean of the batter's stat against this kind of pitch and the stat
    // for the area swung at: 70 and 80 give 75.
    const float contact =
        (stats.GetStat(fast ? PlayerDetailStat::B_FastBall : PlayerDetailStat::B_BreakingBall) +
         stats.GetStat(PlayerDetailStat::B_CourceRT)) *
        0.5f;
    // Pitch and swing share one area here. The row's guess type then picks the release row, whose
    // factors are in ten-thousandths: a contact of 75 with a factor of 10800 shows as 81.
    const BaseAngleData* angle =
        BaseAngleTBL::GetData(PitchDirectionType::pitchArea_2, PitchDirectionType::pitchArea_2);
    ASSERT_NE(angle, nullptr);
    const BattingReleaseData* release =
        BattingReleaseTBL::GetData(BattingRelease::Excellent, angle->guesspitch_type);
    ASSERT_NE(release, nullptr);
    EXPECT_FLOAT_EQ(pitchInfo->contectStat, contact);
    EXPECT_EQ(TextOf("Screen/PitchInfoUI/ContactVal"),
              std::to_string(Manage::Utility::RoundToInt(contact * release->contact * 0.0001f)));
    EXPECT_EQ(TextOf("Screen/PitchInfoUI/PowerVal"),
              std::to_string(Manage::Utility::RoundToInt(stats.GetStat(PlayerStat::B_Power) * release->power *
                                                         0.0001f)));
    EXPECT_EQ(SpriteOf("Screen/PitchInfoUI/Timing"), "RELEASE_TXT_001");
    EXPECT_EQ(TextOf("Screen/PitchInfoUI/Contact"), Manage::Utility::GetString(910007));

    Enter(GS::HitDirecting);
    const PitcherReleaseData* speed = PitcherReleaseTBL::GetData(PitchRelease::Excellent);
    ASSERT_NE(speed, nullptr);
    // The pitcher's grade scales the speed in ten-thousandths before rounding: with a factor of
    // 10200, 145 becomes 147.9 and shows as 148.
    const int kmh = Manage::Utility::RoundToInt(145.0 * speed->ballspeed * 0.0001);
    EXPECT_EQ(TextOf("Screen/PitchInfoUI/Velocity"), Manage::Utility::GetStringFormat(910004, kmh));
    EXPECT_EQ(Object("Screen/PitchInfoUI/ContactVal")->GetComponent<engine::Text>()->color(),
              ColorRegister::GetColor(203));
}

TEST_F(BattingPanelsTest, ATakenPitchShowsAFailedTimingAndNoValuesAndMilesPerHourOnRequest) {
    GameSetting::UpdateSetting(SettingType::IsMph, true, false);
    Pitch(PitchDirectionType::pitchArea_4, PitchRelease::Great, 145);
    FlyTo(info().ballReachTime());
    Enter(GS::ThrowEnd);
    EXPECT_TRUE(pitchInfo->isActive());
    EXPECT_FALSE(pitchInfo->bSwing);
    EXPECT_EQ(SpriteOf("Screen/PitchInfoUI/Timing"), "RELEASE_TXT_005");
    EXPECT_EQ(TextOf("Screen/PitchInfoUI/ContactVal"), "-");
    EXPECT_EQ(TextOf("Screen/PitchInfoUI/PowerVal"), "-");
    // Set directly so that the release grade does not scale the figure: 145 km/h is 90.1 mph,
    // which rounds to 90.
    pitchInfo->SetVelocity(145);
    EXPECT_EQ(TextOf("Screen/PitchInfoUI/Velocity"), Manage::Utility::GetStringFormat(910004, 90));
}

// The park's zone from its shipped template under the batter's pitch information: the area swung
// at shows in swing mode, a taken pitch clears the marks and lights its area unless the release
// failed, and after a swing the pitch's grade reaches the zone too.
TEST_F(BattingPanelsTest, TheParksZoneMarksTheSwingTheTakenStrikeAndNoFailedPitch) {
    engine::GameObject* park = engine::Template::Instantiate("Stadium/StrikeZone3D");
    ASSERT_NE(park, nullptr);
    StrikeZone3D* zone = park->GetComponent<StrikeZone3D>();
    ASSERT_NE(zone, nullptr);
    ASSERT_EQ(zone->meshLocations.size(), 4u);
    // The zone belongs to the park and not to the screen's panels, so it is handed over by hand
    // and destroyed at the end of the test.
    pitchInfo->strikeZone3D = zone;
    Frames(1);
    EXPECT_FALSE(zone->goZone->activeSelf()) << "hidden until a panel shows it";
    const auto lit = [&] {
        std::vector<int> up;
        for (int i = 0; i < 4; ++i)
            if (zone->meshLocations[i]->gameObject()->activeSelf()) up.push_back(i);
        return up;
    };

    // Marks are indexed from zero, so pitchArea_3 lights mesh 2. This mark also gives the next
    // pitch something to clear.
    pitchInfo->ApplyBattingDir(PitchDirectionType::pitchArea_3);
    EXPECT_TRUE(pitchInfo->isActive());
    EXPECT_TRUE(zone->goZone->activeSelf());
    EXPECT_EQ(lit(), std::vector<int>{2});
    EXPECT_EQ(zone->meshLocations[2]->material(), zone->matHit.get());

    Pitch(PitchDirectionType::pitchArea_4, PitchRelease::Failed, 140);
    FlyTo(info().ballReachTime());
    Enter(GS::ThrowEnd);
    EXPECT_TRUE(lit().empty()) << "a taken pitch clears the marks; a failed one marks nothing";

    Pitch(PitchDirectionType::pitchArea_1, PitchRelease::Great, 140);
    FlyTo(info().ballReachTime());
    Enter(GS::ThrowEnd);
    // The expected mark comes from the direction held in the game info, not from the area passed
    // to Pitch.
    EXPECT_EQ(lit(), std::vector<int>{static_cast<int>(info().pitchDirection())});
    EXPECT_EQ(zone->pitchRelease, PitchRelease::Max) << "a taken pitch leaves the grade alone";

    Pitch(PitchDirectionType::pitchArea_2, PitchRelease::Nice, 140);
    // The swing comes in mid-flight, so bSwing is set by the time ThrowEnd is entered; that is
    // what lets the pitch's grade through to the zone this time.
    FlyTo(info().ballReachTime() * 0.6f);
    control->OnBatting(BattingControlUI::SwingAreaType::RT);
    ASSERT_TRUE(pitchInfo->bSwing);
    Enter(GS::ThrowEnd);
    EXPECT_EQ(zone->pitchRelease, PitchRelease::Nice);
    EXPECT_EQ(zone->pitchLoc, static_cast<int>(info().pitchDirection()));
    engine::GameObject::Destroy(park);
}

}  // namespace
