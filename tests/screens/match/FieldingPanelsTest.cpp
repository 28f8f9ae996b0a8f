/*
 * Plays whole frames of a seeded match with a simulated finger and checks what the pitching panel
 * shows and what reaches the match. The finger's position goes through the engine's input to the
 * stick, from there to the panel's choice of a suggestion, and the gauge's rate at the lift
 * becomes the grade in the game info. The fixture owns the canvas, the panel and the last finger
 * position, and the tests with a match share these through it. The panel is asked for a pitch in
 * Ready2Hit, so tests step there before touching the stick. Further panels are built on the same
 * canvas and are driven by direct calls to their state handlers.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "foundation/EnumName.h"
#include "foundation/GameSetting.h"
#include "match/ball/BallManager.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/flow/PitchingSetInfo.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "match/skill/SkillTypes.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "screens/match/FieldingComponentTypes.h"
#include "screens/match/MatchBallPickerUI.h"
#include "screens/match/MatchPitcherUI.h"
#include "screens/match/MatchScenes.h"
#include "screens/match/MinimapUI.h"
#include "screens/match/PitchPointUI.h"
#include "screens/match/PitcherPanelAI.h"
#include "screens/match/PitcherPitchInfoUI.h"
#include "screens/match/PitcherRerollUI.h"
#include "screens/match/PitcherSelDirectionSlotUI.h"
#include "screens/match/PitcherSelectSlotUI.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "screens/match/PitchingTimingUI.h"
#include "screens/match/PlayerTopHeadUI.h"
#include "screens/match/StaminaItemUI.h"
#include "tables/PlayerCatcherCompetenceTBL.h"
#include "tables/PlayerCatcherLeadTBL.h"
#include "tables/PlayerKindTBL.h"
#include "tests/screens/match/DrawnMatchSuite.h"
#include "tests/support/PanelModuleUI.h"
#include "tests/support/Pointer.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/JoystickUI.h"
#include "ui/MatchStrikeZoneUI.h"
#include "ui/MatchView.h"
#include "ui/UIBaseMake.h"
#include "ui/UIComponentTypes.h"

namespace {

using S = GameStateType;

// The pitching panel over a match entered through the match scene, the home side the device's
// user: it fields first, so the top of the first inning is pitched through the panel.
class FieldingPanelsTest : public DrawnMatchSuite {
  protected:
    // The order matters: the base class loads settings and registers the scenes, the fielding
    // components are registered before a panel is made from them, and the match must be running
    // before its home team can be reached. A failed assertion leaves this method early and skips
    // the test body, but TearDown still runs.
    void SetUp() override {
        engine::LogCapture quiet;
        DrawnMatchSuite::SetUp();
        FieldingComponentTypes::Register();
        ASSERT_TRUE(StartMatch(4));
        Match::Team* home = match.gameMgr()->homeTeam.get();
        // Both marks are set before the panel is built and before the first frame is stepped, so
        // the home side is under the user's control from the start.
        home->teamInfo->myTeam = true;
        home->controlType = ControlType::Player;
        canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        // The canvas carries the game manager before the panel is made beneath it, so a lookup
        // made while the panel is being built can already find the match.
        canvas->AddComponent<MatchView>()->gameMgr = match.gameMgr();
        canvas->AddComponent<engine::Canvas>();
        panel =
            UIBase::MakeUI<MatchPitcherUI>(canvas->transform(), UIResc("GamePlay", "MatchPitcherUI"), true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(testsupport::PanelModuleUI::Install(*match.gameMgr(), {panel}));
    }
    // The pointer belongs to the engine and not to the fixture, so a finger still held at the end
    // of one test would otherwise be down at the start of the next.
    void TearDown() override {
        engine::LogCapture quiet;
        engine::Input::Reset();
        // The match's module UI holds the panel until the match is gone.
        DrawnMatchSuite::TearDown();
        // The handle is empty when SetUp stopped before making the canvas. Destroying the canvas
        // takes the panels under it along, so none of them is deleted separately.
        if (engine::GameObject* go = canvas.get()) engine::GameObject::DestroyImmediate(go);
    }
    // Dereferences the match's manager, so it is usable only between a successful StartMatch and
    // the Stop in TearDown.
    GameManager& gm() { return *match.gameMgr(); }
    Match::GameInfo& info() { return *gm().gameInfo; }
    // The host's finger for one frame of the match.
    void Finger(engine::Vector2 at, bool held) {
        // The pointer is set before the step so that this very frame sees it. One call is one
        // match frame, which also moves timers and gauges on.
        engine::Input::SetPointer(at, held);
        match.Step();
        fingerAt = at;
    }
    // Repeats the last position given to Finger, so a press must come first; each repeat costs a
    // frame.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) Finger(fingerAt, true);
    }
    // The point of the stick in direction k's middle, a third of the input area out.
    engine::Vector2 Towards(int k) const {
        // The middles of eight 45-degree sectors, clockwise from the one just right of straight
        // up, in the order of the panel's slots. For k = 2 and an input area 300 wide the radius
        // is 100 and the angle 337.5 degrees, which gives a point about 92 right of the centre and
        // 38 below it.
        static constexpr float angle[] = {67.5f, 22.5f, 337.5f, 292.5f, 247.5f, 202.5f, 157.5f, 112.5f};
        const JoystickUI* stick = panel->joystickUI();
        const engine::Vector2 c = stick->stickCenter();
        // A third of the width is far beyond the dead zone of 5 percent and still short of the
        // half width where the area ends.
        const float r = stick->rt_InputArea->size().x / 3.0f;
        const float a = angle[k] * 3.14159265f / 180.0f;
        return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
    }
    // A filled slot's stick direction, or -1.
    int FilledSlot() const {
        // Takes the first slot that is both shown and filled. The index serves twice, as the place
        // in itemUI and as the direction for Towards.
        const auto& items = panel->selectUI()->itemUI;
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k]->isActive() && items[k]->hasData()) return static_cast<int>(k);
        return -1;
    }
    // Presses on the stick and points at a filled slot; its direction.
    int PointAtASuggestion() {
        // Takes two frames when a slot is found: the press at the centre starts the drag without a
        // direction, then the move outward picks the slot. With no filled slot it returns -1 and
        // leaves the input alone, so callers assert on the result.
        const int k = FilledSlot();
        if (k < 0) return k;
        Finger(panel->joystickUI()->stickCenter(), true);
        Finger(Towards(k), true);
        return k;
    }
    // Counts frames of 0.02 seconds, rounded up, with two to spare for the frames in which a phase
    // starts and ends: 1 second gives 50 + 2 = 52.
    int FramesOf(float seconds) const { return static_cast<int>(std::ceil(seconds / 0.02f)) + 2; }

    // A handle, since it can be asked whether the canvas exists; TearDown relies on that.
    engine::Handle<engine::GameObject> canvas;
    // Borrowed: the panel lives under the canvas and the module UI also refers to it, so the
    // pointer is dead after TearDown.
    MatchPitcherUI* panel = nullptr;
    engine::Vector2 fingerAt;
};

// Follows one pitch all the way: pick a suggestion, hold until the ready gauge is full, hold on
// while the pitching gauge runs, lift, then compare the grade with one worked out here from the
// gauge's areas.
TEST_F(FieldingPanelsTest, APitchThrownWithTheStickReachesTheMatchWithTheGradeOfTheGauge) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    ASSERT_TRUE(gm().defenseTeam()->isControl());
    EXPECT_TRUE(panel->isActive());
    EXPECT_TRUE(panel->joystickUI()->isActive());
    EXPECT_TRUE(panel->selectUI()->isActive());
    EXPECT_FALSE(panel->gaugeUI()->isActive()) << "the pitching gauge waits for the ready phase";
    int shown = 0;
    for (const auto& item : panel->selectUI()->itemUI) shown += item->hasData() ? 1 : 0;
    EXPECT_EQ(shown, info().pitchingPredictionList().Count()) << "every suggestion has a slot";

    const int k = PointAtASuggestion();
    ASSERT_GE(k, 0);
    // Copied by value, because it is compared again after the throw, when the slot may hold
    // something else.
    const Match::PitchingPredictionData chosen = *panel->selectUI()->itemUI[k]->predictData;
    ASSERT_NE(panel->setInfo->predictionData(), nullptr);
    EXPECT_TRUE(panel->setInfo->predictionData()->IsEqual(chosen));
    EXPECT_TRUE(panel->selectUI()->itemUI[k]->sprite_Select->activeSelf());
    EXPECT_TRUE(panel->selectUI()->selectSlotUI->isActive()) << "the ready gauge fills";

    const PitcherSelectSlotUI& ready = *panel->selectUI()->selectSlotUI;
    // Stops at the first frame in which the choice is settled. Holding for the full count
    // regardless would use up frames of the pitching gauge, which runs next.
    for (int i = 0; i < FramesOf(ready.fullTime) && !panel->setInfo->isSelectNext; ++i) Hold(1);
    ASSERT_TRUE(panel->setInfo->isSelectNext);
    EXPECT_FALSE(panel->selectUI()->selectSlotUI->isActive());
    EXPECT_FALSE(panel->selectUI()->rerollUI->isActive());
    ASSERT_TRUE(panel->gaugeUI()->isActive());
    ASSERT_TRUE(panel->gaugeUI()->enabledGauge);

    // Lift the finger once the bar passes the middle of the gauge's centre.
    const Match::PitchingGaugeInfo& gauge = info().pitchingGaugeInfo();
    // Holding ends 0.01 short of the centre, because the lift is a frame of its own. With a centre
    // of 0.70 the loop stops at the first rate of 0.69 or more. It also stops if the state
    // changes, so a bar that never gets there cannot loop on after the pitch is gone; the
    // assertion then reports it.
    const float centre = gauge.centerPos();
    while (panel->gaugeUI()->gaugeRate() < centre - 0.01f && gm().GetGameState() == S::Ready2Hit) Hold(1);
    ASSERT_EQ(gm().GetGameState(), S::Ready2Hit);
    Finger(fingerAt, false);
    EXPECT_NE(gm().GetGameState(), S::Ready2Hit) << "the release throws";
    // Read after the release, so it is the rate at which the bar stood when the pitch was graded
    // and not the one seen by the last held frame.
    const float rate = panel->gaugeUI()->gaugeRate();
    // The first area whose half width holds the distance from the centre wins, and -1 means none
    // does. With a centre of 0.7 and widths 0.1 and 0.2, a rate of 0.73 is 0.03 away and falls in
    // area 0, while 0.78 is 0.08 away and falls in area 1.
    int area = -1;
    for (size_t i = 0; i < gauge.areaRate().size() && area < 0; ++i)
        if (std::abs(rate - centre) < gauge.areaRate()[i] / 2.0f) area = static_cast<int>(i);
    const PitchRelease grade = info().enum_pitchingResult();
    // The area's index is also the value of the grade. Area 0 has one possible outcome; the areas
    // after it may be turned into Failed by the careless roll, so two grades are accepted there.
    if (area == 0)
        EXPECT_EQ(grade, PitchRelease::Excellent);
    else if (area < 0)
        EXPECT_EQ(grade, PitchRelease::Failed);
    else
        EXPECT_TRUE(grade == static_cast<PitchRelease>(area) || grade == PitchRelease::Failed)
            << "area " << area << ", or a careless pitch";
    // The match throws from its own pitch record, so the choice and the grade are checked there
    // and not just in the panel.
    EXPECT_EQ(info().pitchInfo.pitchTID, chosen.pitchTID);
    EXPECT_EQ(info().pitchInfo.pitchRelease, grade);
    EXPECT_TRUE(panel->pitchInfoUI()->sprite_Timing->gameObject()->activeSelf()) << "the grade is shown";
    // The small zone marks the pitch: a failed release over the whole zone, else its area.
    const MatchStrikeZoneUI* zone = panel->pitchInfoUI()->strikeZone2DUI.get();
    ASSERT_NE(zone, nullptr);
    if (grade == PitchRelease::Failed)
        EXPECT_TRUE(zone->goPitch_Failed->activeSelf());
    else if (chosen.isStrike)
        EXPECT_TRUE(zone->goPitch_Strike->activeSelf());
    else
        EXPECT_TRUE(zone->pitch_Ball[static_cast<size_t>(chosen.direction)]->gameObject()->activeSelf());

    // At most 500 frames, ten seconds of play. StepTo leaves the pointer as it was, so the finger
    // stays lifted and the match carries the throw on by itself.
    ASSERT_TRUE(StepTo(S::Throw, 50 * 10)) << "the user's pitch is thrown by the match";
    EXPECT_TRUE(panel->gaugeUI()->isActive());
    EXPECT_FALSE(panel->joystickUI()->isActive());
}

TEST_F(FieldingPanelsTest, LiftingTheFingerBeforeTheReadyGaugeIsFullCancelsTheChoice) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    ASSERT_GE(PointAtASuggestion(), 0);
    // Ten frames gather about 0.2 seconds, enough to show that the timer runs.
    Hold(10);
    const float gathered = panel->selectUI()->selectSlotUI->timer.Time();
    EXPECT_GT(gathered, 0.1f);
    Finger(fingerAt, false);
    EXPECT_EQ(panel->setInfo->predictionData(), nullptr);
    EXPECT_FALSE(panel->selectUI()->selectSlotUI->isActive());
    EXPECT_FALSE(panel->setInfo->isSelectNext);
    EXPECT_EQ(gm().GetGameState(), S::Ready2Hit) << "nothing is thrown";
    // The second press adds only the two frames of pointing, so a time below the gathered one
    // proves that the timer was reset and did not resume.
    ASSERT_GE(PointAtASuggestion(), 0);
    EXPECT_LT(panel->selectUI()->selectSlotUI->timer.Time(), gathered) << "the ready gauge starts again";
}

TEST_F(FieldingPanelsTest, ATouchOutsideTheStickStartsNoDrag) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    JoystickUI& stick = *panel->joystickUI();
    const engine::Vector2 c = stick.stickCenter();
    // A whole width to the left of the centre, where half a width is already the edge.
    Finger({c.x - stick.inputArea.width, c.y}, true);
    EXPECT_FALSE(stick.isDraging());
    Hold(3);
    EXPECT_EQ(panel->setInfo->predictionData(), nullptr);
    // The finger has to come up first, so that the next touch counts as a new press and not as the
    // old one sliding in.
    Finger(fingerAt, false);
    Finger(c, true);
    EXPECT_TRUE(stick.isDraging()) << "inside the area a drag starts";
    // A second held frame, so the direction is read while the drag is going on and not only as it
    // starts.
    Finger(c, true);
    EXPECT_EQ(stick.joystick->result.direction, StickDirections::None) << "the dead zone at the centre";
}

TEST_F(FieldingPanelsTest, AFingerNeverLiftedThrowsWhenTheBarRunsFull) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    ASSERT_GE(PointAtASuggestion(), 0);
    // Ten seconds at most, through both the ready gauge and the pitching gauge without a lift.
    for (int i = 0; i < 50 * 10 && gm().GetGameState() == S::Ready2Hit; ++i) Hold(1);
    EXPECT_NE(gm().GetGameState(), S::Ready2Hit);
    EXPECT_FLOAT_EQ(panel->gaugeUI()->gaugeRate(), 1.0f);
    const PitchRelease grade = info().enum_pitchingResult();
    const Match::PitchingGaugeInfo& gauge = info().pitchingGaugeInfo();
    // Failed is demanded when the full bar lies on or beyond the last area's border: a centre of
    // 0.8 and a width of 0.3 put it at 0.95, so 1.0 is outside. If the last area reaches past 1.0,
    // whatever grade was given is accepted. The empty check comes first because back() must not be
    // called on an empty list.
    EXPECT_EQ(grade, gauge.areaRate().empty() || 1.0f >= gauge.centerPos() + gauge.areaRate().back() / 2.0f
                         ? PitchRelease::Failed
                         : grade);
}

TEST_F(FieldingPanelsTest, WhenTheDecisionTimeRunsOutARandomSuggestionIsTaken) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    const PitcherRerollUI& reroll = *panel->selectUI()->rerollUI;
    EXPECT_TRUE(reroll.isActive());
    EXPECT_FALSE(reroll.timerGroup->activeSelf()) << "the last-seconds number waits";
    // Steps the match directly and not through Finger, since no touch at all is the case under
    // test.
    for (int i = 0; i < FramesOf(reroll.actionLimitTime) && !panel->setInfo->isSelectNext; ++i) match.Step();
    ASSERT_TRUE(panel->setInfo->isSelectNext);
    ASSERT_NE(panel->setInfo->predictionData(), nullptr);
    // The pick is random, so the test asks only that it is one of the listed suggestions.
    bool listed = false;
    for (const auto& data : info().pitchingPredictionList().listPredictData)
        listed = listed || data.IsEqual(*panel->setInfo->predictionData());
    EXPECT_TRUE(listed);
    EXPECT_TRUE(panel->gaugeUI()->enabledGauge);
}

TEST_F(FieldingPanelsTest, TheRerollLaysOutNewSuggestionsOnceAndRestartsTheCountdown) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    PitcherRerollUI& reroll = *panel->selectUI()->rerollUI;
    ASSERT_TRUE(reroll.buttonGroup->activeSelf());
    // About two seconds of countdown, so that the zero after the reroll is clearly a restart.
    for (int i = 0; i < 100; ++i) match.Step();
    EXPECT_GT(reroll.timer.Time(), 1.5f);
    // Calls the button's handlers without a pointer. No frame is stepped afterwards, which is why
    // the timer can be compared with exactly zero.
    reroll.button_Reroll->onClick().Invoke();
    EXPECT_FALSE(reroll.buttonGroup->activeSelf()) << "one reroll a pitch";
    EXPECT_TRUE(reroll.isActive());
    EXPECT_FLOAT_EQ(reroll.timer.Time(), 0.0f);
    // Counted against the list as it is after the reroll, which need not be as long as before.
    int shown = 0;
    for (const auto& item : panel->selectUI()->itemUI) shown += item->hasData() ? 1 : 0;
    EXPECT_EQ(shown, info().pitchingPredictionList().Count());
}

// Builds thousands of suggestion sets outside the match's flow and compares how often things occur
// with the weights in the catcher's two table rows.
TEST_F(FieldingPanelsTest, TheCatchersSuggestionsFollowHisCompetenceAndLeadRows) {
    Match::Team& home = *gm().homeTeam;
    Match::Player* catcher = home.catcher();
    Match::Player* pitcher = home.pitcher();
    Match::Player* batter = gm().awayTeam->curBatter();
    ASSERT_TRUE(catcher && pitcher && batter);
    // The catcher's stat, cut to a whole number, is the key of the row; a value without a row
    // would give null, hence the assertion below.
    const auto* competence = PlayerCatcherCompetenceTBL::GetData(
        static_cast<int>(catcher->playerAttribute->GetStat(PlayerDetailStat::B_Competence)));
    const auto* lead = PlayerCatcherLeadTBL::GetData(
        static_cast<int>(catcher->playerAttribute->GetStat(PlayerDetailStat::B_Lead)));
    ASSERT_TRUE(competence && lead);
    engine::LogCapture quiet;
    // A fixed seed makes the sampled shares the same on each run. With 4000 sets the standard
    // deviation of a share is at most about 0.008, so the tolerance of 0.03 leaves room without
    // hiding a wrong weight.
    engine::Random::InitState(11);
    constexpr int kSets = 4000;
    std::map<int, int> counts;
    int firstBalls = 0, firstDetected = 0;
    for (int n = 0; n < kSets; ++n) {
        Match::CatcherLeadData set(catcher, pitcher, batter);
        ++counts[set.leadCount];
        const Match::CatcherLeadSlotData& first = set.slots.front();
        firstBalls += first.isStrike ? 0 : 1;
        firstDetected += first.isDetect ? 1 : 0;
        std::map<int, int> perArea;
        // Holds pitch and area together: two different pitches may share an area, but the same
        // pitch may not come twice in one, which insert reports as false.
        std::set<std::pair<int, int>> pitchAreas;
        for (const auto& slot : set.slots) {
            EXPECT_LE(++perArea[slot.direction], 2) << "no area is suggested more than twice";
            EXPECT_TRUE(pitchAreas.insert({slot.pitchStat.pitchTID, slot.direction}).second);
        }
    }
    // A roll of 1 to 10000 lands in the weights in turn; one past them all counts as the first.
    int weights = 0;
    // Negative weights count as zero. Weights of 2000, 5000 and 2000 add up to 9000; the 1000
    // rolls left over go to the first count, whose expected share becomes 3000 / 10000 = 0.3.
    for (int w : competence->countProb) weights += std::max(w, 0);
    for (int i = 0; i < PlayerCatcherCompetenceData::maxCount; ++i) {
        const int share = std::max(competence->countProb[i], 0) + (i == 0 ? std::max(10000 - weights, 0) : 0);
        const double expected = share / 10000.0;
        // Counts start at one suggestion, so index i stands for i + 1. A count that never came up
        // reads as zero, since the map creates the missing entry.
        const double seen = static_cast<double>(counts[i + 1]) / kSets;
        EXPECT_NEAR(seen, expected, 0.03) << (i + 1) << " suggestions";
    }
    // Only the first slot of each set is sampled, so it is compared with the first entry of each
    // row.
    EXPECT_NEAR(static_cast<double>(firstBalls) / kSets, competence->ballProb[0] / 10000.0, 0.03);
    EXPECT_NEAR(static_cast<double>(firstDetected) / kSets, lead->slotData[0].detectProb / 10000.0, 0.03);
}

TEST_F(FieldingPanelsTest, TheMinimapMapsTheInfieldOntoItsDiamond) {
    engine::LogCapture log;
    MinimapUI* map = UIBase::MakeUI<MinimapUI>(canvas->transform(), UIResc("GamePlay", "MinimapUI"), true);
    ASSERT_NE(map, nullptr);
    map->ResizeMinimapUI();
    EXPECT_NEAR(map->stadiumSize.x, 38.2f, 1e-4f);
    EXPECT_NEAR(map->stadiumSize.y, 38.5f, 1e-4f);
    // Replaces the laid-out size with a square of 200, so the edges are at plus and minus 100
    // whatever the layout gives.
    map->minimapSize = {200.0f, 200.0f};
    map->widget_Minimap->SetSizeDelta({200.0f, 200.0f});
    // Across, 19.1 of 38.2 is half the width, hence 100. Upwards the field is measured from home
    // plate: 19.4 / 38.5 * 200 - 100 = 0.779, just above the middle.
    const engine::Vector2 first = map->MapPoint({19.1f, 0.0f, 19.4f});
    EXPECT_NEAR(first.x, 100.0f, 1e-3f) << "the right edge";
    EXPECT_NEAR(first.y, 0.779f, 1e-3f);
    EXPECT_NEAR(map->MapPoint({0, 0, 0}).y, -100.0f, 1e-3f) << "home plate at the bottom centre";
    EXPECT_NEAR(map->MapPoint({0, 0, 38.5f}).y, 100.0f, 1e-3f) << "second base at the top centre";

    ASSERT_TRUE(StepTo(S::Ready2Hit));
    map->OnEnter(S::Ready2Hit);
    EXPECT_FALSE(map->isActive());
    map->OnEnter(S::Control);
    EXPECT_TRUE(map->isActive());
    // Hides everything under the canvas, the pitching panel included, so this check comes last.
    canvas->SetActive(false);
    map->OnEnter(S::Control);
    EXPECT_FALSE(map->isActive()) << "a hidden parent keeps the map hidden";
}

TEST_F(FieldingPanelsTest, TheBallPickerFollowsAPitchAndStaysWhereACalledPitchCrossed) {
    engine::LogCapture log;
    auto* picker =
        UIBase::MakeUI<MatchBallPickerUI>(canvas->transform(), UIResc("GamePlay", "BallPickerUI"), false);
    ASSERT_NE(picker, nullptr);
    EXPECT_FLOAT_EQ(picker->sprite_PickerScale->transform()->localScale().x, MatchBallPickerUI::kPickerScale);
    // Nobody touches the stick: the countdown and then the full gauge throw the pitch.
    ASSERT_TRUE(StepTo(S::Throw, 50 * 30));
    ASSERT_NE(info().predictionData(), nullptr);
    // The results are set by hand from here on, so the picker is tested against chosen outcomes
    // and not against whatever this pitch leads to. Each is set before OnEnter, where the picker
    // reacts to it.
    info().SetHitResult(HitResult::None);
    picker->OnEnter(S::Throw);
    EXPECT_TRUE(picker->isActive());
    for (int i = 0; i < 5; ++i) {
        // The picker is not among the panels installed in the match's module UI, so its update is
        // called by hand after each frame.
        match.Step();
        picker->OnUpdate(S::Throw);
    }
    info().SetHitResult(HitResult::Balls);
    picker->OnEnter(S::Throw);
    EXPECT_FALSE(picker->isActive()) << "a walk hides it from the pitch on";

    const std::pair<HitResult, bool> atThrowEnd[] = {{HitResult::Strike, true},
                                                     {HitResult::Ball, true},
                                                     {HitResult::Foul, false},
                                                     {HitResult::StrikeOut, false}};
    for (const auto& [result, shown] : atThrowEnd) {
        info().SetHitResult(result);
        picker->OnEnter(S::ThrowEnd);
        EXPECT_EQ(picker->isActive(), shown) << static_cast<int>(result);
    }
    // The loop ended on a strikeout, which hid the picker. A called strike has to show it again
    // before the turn's end can be seen to keep it.
    info().SetHitResult(HitResult::Strike);
    picker->OnEnter(S::ThrowEnd);
    picker->OnEnter(S::TurnEnd);
    EXPECT_TRUE(picker->isActive()) << "the turn's end keeps it";
    // The crossing point has only a sideways and an upward part; depth 0, home plate's, completes
    // it before it is projected to the screen.
    const engine::Vector2 crossing = gm().ballMgr->splineZeroPos();
    const engine::Vector3 screen = GameUtil::GameWorldToScreen({crossing.x, crossing.y, 0.0f});
    EXPECT_NEAR(picker->trans_ResultPicker->position().x, screen.x, 1e-3f);
    EXPECT_NEAR(picker->trans_ResultPicker->position().y, screen.y, 1e-3f);

    // A copy, so the made-up speed does not reach the match's own prediction.
    Match::PitchingPredictionData pitch = *info().predictionData();
    info().SetPitchingResult(PitchRelease::Normal);
    pitch.velocity = 150;
    // 150 km/h is about 93.2 mph, shown as 93. The setting is shared by the whole program, so it
    // is switched back before the second reading.
    GameSetting::UpdateSetting(SettingType::IsMph, true, false);
    picker->SetVelocity(pitch);
    EXPECT_EQ(picker->label_BallSpeed->text(), "93") << "150 km/h at the plain release";
    GameSetting::UpdateSetting(SettingType::IsMph, false, false);
    picker->SetVelocity(pitch);
    EXPECT_EQ(picker->label_BallSpeed->text(), "150");
}

TEST_F(FieldingPanelsTest, TheStaminaTagsAndTheUsersSkillBannersOverThePlayers) {
    engine::LogCapture log;
    auto* top =
        UIBase::MakeUI<PlayerTopHeadUI>(canvas->transform(), UIResc("GamePlay", "PlayerTopHeadUI"), false);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    Match::Player* pitcher = gm().homeTeam->pitcher();
    // Set before the tags are filled, so that 80 of 100 gives the 80% expected below.
    pitcher->staminaMaxVal = 100.0f;
    pitcher->staminaCurrVal = 80.0f;
    top->OnEnter(S::Ready2Hit);
    ASSERT_TRUE(top->isActive());
    PlayerTopHeadUI::StaminaUI& mine = top->staminaUI_P;
    PlayerTopHeadUI::StaminaUI& theirs = top->staminaUI_B;
    EXPECT_EQ(mine.player, gm().homeTeam->pitcher());
    EXPECT_EQ(theirs.player, gm().awayTeam->curBatter());
    EXPECT_TRUE(mine.goSlider->activeSelf());
    EXPECT_FALSE(theirs.goSlider->activeSelf()) << "no bar for the other side";
    EXPECT_FALSE(theirs.label_StaminaRate->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(mine.go_Stamina->transform()->localScale().x, PlayerTopHeadUI::StaminaUI::kLocalScale);
    EXPECT_FLOAT_EQ(theirs.go_Stamina->transform()->localScale().x, PlayerTopHeadUI::StaminaUI::kOtherScale);
    const float start = mine.stamina;
    EXPECT_EQ(mine.label_StaminaRate->text(), "80%");
    // Steps the match and then the panel, which is not installed in the module UI and gets no
    // updates otherwise. It runs whole frames until the time is covered, so 0.02 seconds is a
    // single frame.
    const auto update = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += engine::Time::deltaTime()) {
            match.Step();
            top->OnUpdate(S::Ready2Hit);
        }
    };
    // Slightly more than a second passes the first drain and stays well short of the second.
    update(1.05f);
    EXPECT_FLOAT_EQ(mine.stamina, start - mine.consumeStamina) << "one drain a second";
    EXPECT_FLOAT_EQ(theirs.stamina, gm().awayTeam->curBatter()->staminaCurrVal);

    // Two of the user's skills at once, and one of the other side's, never queued.
    const auto fire = [&](Match::Player* player, const char* name,
                          Skill::DirectionType kind = Skill::DirectionType::Effect) {
        SkillInfo skill{player, name};
        skill.directionType = kind;
        gm().gameInterface->uiDelegaters.ExeDelegate("OnSkillEffectUI", {skill});
    };
    // Of these four notices two are queued: the third belongs to the other side's batter and the
    // fourth is a cut-scene, not an effect.
    fire(gm().homeTeam->pitcher(), "Iron Arm");
    fire(gm().homeTeam->pitcher(), "Late Life");
    fire(gm().awayTeam->curBatter(), "Slugger");
    fire(gm().homeTeam->pitcher(), "Ace", Skill::DirectionType::CutScene);
    EXPECT_TRUE(top->isSkill());
    EXPECT_EQ(top->skillEffectUI.lstInfos.size(), 2u);
    // One banner is on show at a time, although the queue still lists both skills.
    ASSERT_EQ(top->skillEffectUI.dicItems.size(), 1u);
    EXPECT_EQ(top->skillEffectUI.dicItems.begin()->first, "Iron Arm");
    // Kept to be compared later by address: the second skill must reuse this object and not create
    // another.
    engine::GameObject* banner = top->skillEffectUI.dicItems.begin()->second.front().item.get();
    EXPECT_FALSE(mine.isActive()) << "the tags give way to the banner";
    // The banner's own lines end it (these skills have none: at its first advance).
    const auto showing = [&] {
        return top->skillEffectUI.dicItems.empty() ? std::string()
                                                   : top->skillEffectUI.dicItems.begin()->first;
    };
    // Advances one frame at a time and stops at the change, so the second banner is seen before it
    // ends as well; 250 frames is the limit.
    for (int i = 0; i < 50 * 5 && showing() == "Iron Arm"; ++i) update(0.02f);
    ASSERT_EQ(top->skillEffectUI.dicItems.size(), 1u);
    EXPECT_EQ(showing(), "Late Life") << "the second follows";
    EXPECT_EQ(top->skillEffectUI.dicItems.begin()->second.front().item.get(), banner) << "on the same banner";
    EXPECT_FALSE(mine.isActive());
    for (int i = 0; i < 50 * 5 && top->isSkill(); ++i) update(0.02f);
    EXPECT_FALSE(top->isSkill());
    EXPECT_TRUE(mine.isActive()) << "back after the last banner, in Ready2Hit";

    fire(gm().homeTeam->pitcher(), "Iron Arm");
    // The state changes while the banner is still up, so its end falls outside Ready2Hit.
    top->OnEnter(S::ThrowDirecting);
    for (int i = 0; i < 50 * 5 && top->isSkill(); ++i) {
        match.Step();
        top->OnUpdate(S::ThrowDirecting);
    }
    EXPECT_FALSE(top->isSkill());
    EXPECT_FALSE(mine.isActive()) << "a banner ending outside Ready2Hit leaves the tags hidden";

    // With the second argument at 1, going from 8 to 12 lowers the scale from 0.6 to 0.5; the
    // short case of 4 keeps its 0.8.
    EXPECT_FLOAT_EQ(PlayerTopHeadUI::BannerScale(8.0f, 1.0f), 0.6f);
    EXPECT_FLOAT_EQ(PlayerTopHeadUI::BannerScale(12.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PlayerTopHeadUI::BannerScale(4.0f, 0.8f), 0.8f);
}

// The throw button is never shown by the match; each pitch's start makes it pressable again, and
// a skill's cut-scene hides it.
TEST_F(FieldingPanelsTest, TheThrowButtonStaysHiddenIsPressableAtEachPitchAndGivesWayToACutScene) {
    engine::LogCapture log;
    auto* timing =
        UIBase::MakeUI<PitchingTimingUI>(canvas->transform(), UIResc("GamePlay", "PitchingTimingUI"), false);
    ASSERT_NE(timing, nullptr);
    EXPECT_EQ(timing->text_Desc->text(), Manage::Utility::GetString(910003));
    const engine::Button& button = *timing->btn_Pitching;
    const engine::Image& title = *timing->sprite_PitchingTitle;
    // The title's name runs against the button's state: PITCHING_ON goes with a disabled button
    // and PITCHING_OFF with an enabled one.
    timing->SetEnable(false);
    ASSERT_NE(title.sprite(), nullptr);
    EXPECT_EQ(title.sprite()->name, "PITCHING_ON");
    EXPECT_FALSE(button.interactable());
    for (S state : {S::ThrowStart, S::Throw, S::TurnEnd, S::Ready2Hit}) {
        // Shown again before each state, so that the hiding is the work of OnEnter and not left
        // over from the round before. Ready2Hit comes last, which leaves the button enabled for
        // the tap below.
        timing->SetActive(true);
        timing->OnEnter(state);
        EXPECT_FALSE(timing->isActive()) << EnumToString(state);
    }
    EXPECT_TRUE(button.interactable()) << "Ready2Hit enables it";
    EXPECT_EQ(title.sprite()->name, "PITCHING_OFF");

    // A real tap needs an event system, an input module and a raycaster on the canvas. The fixture
    // has none of these, so they are added here.
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    int clicks = 0;
    timing->onClickPitching = [&] { ++clicks; };
    // The button must be on show to be hit, and the states above have just hidden it.
    timing->SetActive(true);
    const auto* face = dynamic_cast<const engine::RectTransform*>(button.transform());
    ASSERT_NE(face, nullptr);
    testsupport::Pointer::Tap(face->worldRect().center());
    EXPECT_EQ(clicks, 1);

    // An empty argument list must be tolerated: the handler has no skill to read and leaves the
    // button as it is.
    gm().gameInterface->uiDelegaters.ExeDelegate("OnSkillCutSceneUI", {});
    EXPECT_TRUE(timing->isActive()) << "a notice without its skill changes nothing";
    gm().gameInterface->uiDelegaters.ExeDelegate("OnSkillCutSceneUI",
                                                 {SkillInfo{gm().homeTeam->pitcher(), "Ace"}});
    EXPECT_FALSE(timing->isActive());
    // This object is not under the canvas, so TearDown would not remove it.
    engine::GameObject::Destroy(events);
}

// The pitch marker stands where a field point is on the screen with a sprite of its atlas, and
// every state hides it.
TEST_F(FieldingPanelsTest, ThePitchMarkerStandsAtAFieldPointsScreenPlaceAndEveryStateHidesIt) {
    engine::LogCapture log;
    auto* point = UIBase::MakeUI<PitchPointUI>(canvas->transform(), UIResc("GamePlay", "PitchPointUI"), true);
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->pitchFollow);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    // Any point of the field would do; the marker is expected exactly where the match's own
    // projection puts it.
    const engine::Vector3 plate = MatchUtility::strikeZoneCenter();
    point->SetPosition(plate);
    const engine::Vector3 screen = GameUtil::GameWorldToScreen(plate);
    EXPECT_NEAR(point->pickerPos().x, screen.x, 1e-3f);
    EXPECT_NEAR(point->pickerPos().y, screen.y, 1e-3f);
    point->SetPickerImage("ID_ICON_BALL");
    ASSERT_NE(point->img_Picker->sprite(), nullptr);
    EXPECT_EQ(point->img_Picker->sprite()->name, "ID_ICON_BALL");
    for (S state : {S::Ready2Hit, S::Throw, S::Control, S::TurnEnd}) {
        // Shown again each time, so every state has to do the hiding itself.
        point->SetActive(true);
        point->OnEnter(state);
        EXPECT_FALSE(point->isActive()) << EnumToString(state);
    }
}

// A stamina tag of its own: the card's level, name and kind's colour, the share of stamina left,
// one drain of the per-second cost at each refresh until none is left, and a place over the head.
TEST_F(FieldingPanelsTest, AStaminaTagShowsThePlayersCardAndShareAndDrainsUntilNoneIsLeft) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    auto* tag = UIBase::MakeUI<StaminaItemUI>(canvas->transform(), UIResc("GamePlay", "StaminaItemUI"), true);
    ASSERT_NE(tag, nullptr);
    // No player is a valid argument and leaves the tag without one.
    tag->Apply(nullptr);
    EXPECT_EQ(tag->player, nullptr);
    Match::Player* pitcher = gm().homeTeam->pitcher();
    pitcher->staminaMaxVal = 100.0f;
    pitcher->staminaCurrVal = 80.0f;
    tag->Apply(pitcher);
    EXPECT_EQ(tag->label_StaminaRate->text(), "80%");
    EXPECT_FLOAT_EQ(tag->slider_Stamina->value(), 0.8f);
    EXPECT_FALSE(tag->slider_Stamina->gameObject()->activeSelf()) << "the bar starts hidden";
    EXPECT_EQ(tag->label_Level->text(), fmt::format("Lv.{0}", pitcher->playerBase->level));
    EXPECT_EQ(tag->label_Name->text(), pitcher->name());
    const PlayerKindData* kind = PlayerKindTBL::GetData(pitcher->playerBase->cardKindTID());
    ASSERT_NE(kind, nullptr);
    EXPECT_FLOAT_EQ(tag->img_GradeBG->color().b, kind->color.b);

    const float drain = tag->consumeStamina;
    // With a drain of zero the checks below could not tell a working drain from none.
    ASSERT_GT(drain, 0.0f);
    tag->RefreshStamina();
    EXPECT_FLOAT_EQ(tag->stamina, 80.0f - drain);
    EXPECT_FLOAT_EQ(pitcher->staminaCurrVal, 80.0f) << "the tag's drain is shown only";
    // With half a drain left, the next refresh uses up the rest. The label and the bar must then
    // stand at zero and not below it.
    tag->stamina = drain / 2.0f;
    tag->RefreshStamina();
    EXPECT_EQ(tag->label_StaminaRate->text(), "0%");
    EXPECT_FLOAT_EQ(tag->slider_Stamina->value(), 0.0f);
    // Compared with itself after one more refresh, so the test does not depend on the exact value
    // kept at the end.
    const float spent = tag->stamina;
    tag->RefreshStamina();
    EXPECT_FLOAT_EQ(tag->stamina, spent) << "no drain once it is gone";

    // The expected place is worked out from the bone or anchor that the match utility gives for
    // the player's upper side, projected like other field points.
    tag->RefreshPosition();
    const engine::Transform* head = MatchUtility::GetFXTransform(FXPosition::UpSide, pitcher);
    ASSERT_NE(head, nullptr);
    const engine::Vector3 screen = GameUtil::GameWorldToScreen(head->position());
    EXPECT_NEAR(tag->transform()->position().x, screen.x, 1e-3f);
    EXPECT_NEAR(tag->transform()->position().y, screen.y, 1e-3f);
}

TEST_F(FieldingPanelsTest, TheGaugeGradesByTheFirstAreaHoldingTheRateAndACarelessRollMayFailIt) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    Match::Pitching::SetInfo& set = *panel->setInfo;
    // The suggestion comes first: the pitch it names selects the control stat, and that stat then
    // sets the widths of the gauge's areas.
    set.SetPredictionData(info().pitchingPredictionList().GetPredictData(0));
    const int control = static_cast<int>(
        gm().homeTeam->pitcher()->playerAttribute->GetPitchStat(set.pitchTID(), PitchStatType::Control));
    set.SetGaugeAreaRate(control);
    const Match::PitchingGaugeInfo& gauge = *set.pitchingGaugeInfo();
    // Asserted before the first two widths are read by index.
    ASSERT_EQ(gauge.areaRate().size(), 4u);
    ASSERT_NE(gauge.controlData(), nullptr);
    const float c = gauge.centerPos();
    // Halfway between two half widths: for widths 0.1 and 0.2 the borders lie 0.05 and 0.10 from
    // the centre, and (0.1 + 0.2) / 4 = 0.075 is between them, which is outside the first area and
    // inside the second.
    const float great = c + (gauge.areaRate()[0] + gauge.areaRate()[1]) / 4.0f;  // between the two borders
    engine::Random::InitState(21);
    constexpr int kReleases = 4000;
    int excellent = 0, failed = 0;
    // Each round grades one rate in the first area and one in the second. The first must never
    // fail, and the second either keeps its grade or fails by the careless roll.
    for (int i = 0; i < kReleases; ++i) {
        set.SetPitchRelease(c);
        excellent += set.pitchRelease() == PitchRelease::Excellent ? 1 : 0;
        set.SetPitchRelease(great);
        const PitchRelease grade = set.pitchRelease();
        ASSERT_TRUE(grade == PitchRelease::Great || grade == PitchRelease::Failed);
        failed += grade == PitchRelease::Failed ? 1 : 0;
    }
    EXPECT_EQ(excellent, kReleases) << "an Excellent release is never careless";
    // The table gives the chance in ten-thousandths: 500 would mean a share of 0.05 failed
    // releases.
    EXPECT_NEAR(static_cast<double>(failed) / kReleases, gauge.controlData()->careless_pitch / 10000.0, 0.02);
    set.SetPitchRelease(c + gauge.areaRate()[0] / 2.0f);
    EXPECT_NE(set.pitchRelease(), PitchRelease::Excellent) << "a rate on the border is outside the area";
    set.SetPitchRelease(1.0f);
    EXPECT_EQ(set.pitchRelease(), PitchRelease::Failed) << "outside every area";
}

TEST_F(FieldingPanelsTest, TheTutorialsThrowTakesTheSuggestionAtItsIndex) {
    engine::LogCapture log;
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    const Match::PitchingPredictionData first = *info().pitchingPredictionList().GetPredictData(0);
    // Does in one call what the stick and the ready gauge do over many frames, with no finger
    // involved.
    panel->OnSelect(0);
    ASSERT_NE(panel->setInfo->predictionData(), nullptr);
    EXPECT_TRUE(panel->setInfo->predictionData()->IsEqual(first));
    EXPECT_TRUE(panel->setInfo->isSelectNext);
    EXPECT_TRUE(panel->gaugeUI()->enabledGauge);
    EXPECT_EQ(gm().gameAct->pitching.pitchTID, first.pitchTID) << "the pitch is chosen at once";
    EXPECT_FALSE(panel->IsExcell());
    // An index past the end of the list must leave the earlier choice in place.
    panel->OnSelect(99);
    EXPECT_TRUE(panel->setInfo->predictionData()->IsEqual(first)) << "no suggestion there, nothing";
}

TEST(JoystickTest, EightDirectionsOutsideADeadZoneOfFivePercent) {
    Joystick_N stick;
    // An area 200 wide with its centre at 100, 100, so 5 percent is 10 units: 8 to the right is
    // still in the dead zone, 12 is out of it.
    stick.OnRePotiion({0, 0, 200, 200}, {100, 100});
    EXPECT_EQ(stick.GetCurrDirection({108, 100}), StickDirections::None) << "4% of the width";
    EXPECT_EQ(stick.GetCurrDirection({112, 100}), StickDirections::RightU_Down) << "6%, at 0 degrees";
    // A point exactly on the line between two sectors belongs to the upper one.
    EXPECT_EQ(stick.GetCurrDirection({150, 150}), StickDirections::RightU_Up) << "exactly 45 degrees";
    // Each point is 50 along one axis and 10 along the other, about 11 degrees off the axis, so
    // there is one in each sector and none near a border.
    const std::pair<engine::Vector2, StickDirections> cases[] = {
        {{150, 110}, StickDirections::RightU_Down}, {{110, 150}, StickDirections::RightU_Up},
        {{90, 150}, StickDirections::LeftU_Up},     {{50, 110}, StickDirections::LeftU_Down},
        {{50, 90}, StickDirections::LeftD_Up},      {{90, 50}, StickDirections::LeftD_Down},
        {{110, 50}, StickDirections::RightD_Down},  {{150, 90}, StickDirections::RightD_Up}};
    for (const auto& [point, direction] : cases)
        EXPECT_EQ(stick.GetCurrDirection(point), direction) << point.x << ", " << point.y;
    // Each axis is clamped by itself: 300 comes back to 200 and -20 to 0.
    EXPECT_EQ(stick.ConfineController({300, -20}), (engine::Vector2{200, 0}));
}

// The computer player pitches the home side's half-innings through the panel.
TEST_F(FieldingPanelsTest, AWholeMatchPitchedThroughThePanelEndsByTheRules) {
    engine::LogCapture log;
    // The computer player sits on the panel's own object and works through the panel; its seed is
    // fixed so that its choices can be repeated.
    auto* ai = panel->gameObject()->AddComponent<PitcherPanelAI>();
    ai->SetPanel(panel);
    ai->Seed(5);
    int homePitches = 0;
    S last = gm().GetGameState();
    for (int i = 0; i < Match::HeadlessMatch::kFrameLimit && match.Step(); ++i) {
        const S state = gm().GetGameState();
        // Counts entries into ThrowWait, not frames spent in it, which is why the last state is
        // kept. Pitches by the away side do not go through the panel and are left out.
        if (state != last && state == S::ThrowWait && gm().defenseTeam() == gm().homeTeam.get())
            ++homePitches;
        last = state;
    }
    ASSERT_TRUE(match.isOver()) << "stuck in " << static_cast<int>(gm().GetGameState());
    EXPECT_FALSE(panel->isActive()) << "the panel is the fielding user's only";
    EXPECT_GT(homePitches, 50);
    // Multiplied before dividing, since this is whole-number arithmetic: 61 pitches ask for 549 /
    // 10 = 54. The remaining tenth leaves room for pitches that end some other way, such as a bar
    // that runs full.
    EXPECT_GE(ai->pitchesThrown, homePitches * 9 / 10) << "nearly every pitch by a lifted finger";
    const Match::GameInfo& end = info();
    EXPECT_GE(end.inning(), 9);
    EXPECT_TRUE(end.IsGameEnd());
}

}  // namespace
