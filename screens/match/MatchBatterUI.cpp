/*
 * Runs the batting side's panel by finding its sub-panels, relaying match states to those that
 * follow them, and turning button presses into swings. A press in a sub-panel or from the tutorial
 * script ends in OnPlaySwing, which takes one swing until the next Ready2Hit and hands the
 * direction to the match interface. The result comes back through a delegate attached in Init,
 * which refreshes the gauge and the pitch information. The swing flag and the gauge record live in
 * the match's GameInfo, so the panel and the match work on the same data. Init has to run before
 * states are relayed, and Clear ends the relaying.
 */
#include "screens/match/MatchBatterUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameStateUI.h"
#include "match/situation/GameInfo.h"
#include "screens/content/Tutorial_InGame.h"
#include "screens/match/MatchBallPickerUI.h"
#include "ui/BatterPitchInfoUI.h"
#include "ui/BatterPredictUI.h"
#include "ui/BattingControlUI.h"
#include "ui/BattingGaugeUI.h"
#include "ui/BattingTimingUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/MatchView.h"
#include "ui/StrikeZone3D.h"
#include "ui/StrikeZoneUI.h"
#include "ui/UIManagerMake.h"

namespace {

using S = GameStateType;
constexpr const char* kSwingResultKey = "OnRefreshBatterSwingResult";

// Looked up anew on each call instead of being kept, so callers must handle null when the panel
// has no game manager or the manager has no interface.
Match::GameInterface* Interface(const engine::Component& panel) {
    GameManager* gm = MatchView::GameOf(panel);
    return gm ? gm->gameInterface.get() : nullptr;
}

// Puts the child found by name into its slot and, if it also implements IGameStateUI, adds it to
// the state followers. A child that was not found gives a null cast and is not added; a child
// without the interface keeps its slot but gets no state calls.
template <typename T>
T* FindSubPanel(MatchBatterUI& panel, GameStateUI& states, int index, const char* name) {
    T* sub = panel.AddByFind<T>(index, UIResc(std::string(name)), nullptr, true, false);
    if (auto* follower = dynamic_cast<IGameStateUI*>(sub)) states.Add(follower);
    return sub;
}

// The tutorial match's script guesses, swings and watches the gauge through the newest panel; a
// destroyed one answers nothing. The timing panel never shows in play, so the script waits for
// the swing's gauge instead.
void ServeTutorial(MatchBatterUI* panel) {
    Tutorial_InGame::Controls& controls = Tutorial_InGame::controls;
    // The controls are shared and can outlast the panel, so the lambdas hold a handle and look the
    // panel up at each call. A newer panel's Init overwrites all four.
    const engine::Handle<MatchBatterUI> self(panel);
    controls.predict = [self](int direction) {
        if (MatchBatterUI* p = self.get())
            if (BatterPredictUI* predict = p->predictUI()) predict->OnClickPrediction(direction);
    };
    controls.swing = [self](int direction) {
        if (MatchBatterUI* p = self.get()) p->OnPlaySwing(direction);
    };
    controls.isTimingShown = [self] {
        const MatchBatterUI* p = self.get();
        const BattingGaugeUI* gauge = p ? p->gaugeUI() : nullptr;
        // activeInHierarchy also takes the parents into account, so a gauge under a hidden panel
        // does not count as shown.
        return gauge && gauge->gameObject()->activeInHierarchy();
    };
    controls.isSwingExcellent = [self] {
        const MatchBatterUI* p = self.get();
        const GameManager* gm = p ? MatchView::GameOf(*p) : nullptr;
        Match::GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
        // The gauge is graded only while the ball is in flight; in other states the answer is
        // false, even if the record still holds an excellent value.
        if (!info || gm->GetGameState() != S::Throw) return false;
        return info->battingGaugeInfo().GetBattingResult() == BattingRelease::Excellent;
    };
}

}  // namespace

MatchBatterUI::MatchBatterUI() = default;
MatchBatterUI::~MatchBatterUI() = default;

// Builds the follower list first because each FindSubPanel call dereferences it. The callbacks are
// wired afterwards, once the sub-panels are known, and each sub-panel kept in a local is checked
// since it may not have been found.
void MatchBatterUI::Init() {
    stateUIs = std::make_unique<GameStateUI>();
    NewBases(Max);
    UIManager::Init();
    FindSubPanel<StrikeZoneUI>(*this, *stateUIs, StrikeZone, "StrikeZoneUI");
    BatterPredictUI* predict = FindSubPanel<BatterPredictUI>(*this, *stateUIs, Predict, "PredictUI");
    BattingControlUI* control =
        FindSubPanel<BattingControlUI>(*this, *stateUIs, BattingControl, "BattingControlUI");
    BattingGaugeUI* gauge = FindSubPanel<BattingGaugeUI>(*this, *stateUIs, Gauge, "GaugeUI");
    FindSubPanel<BattingTimingUI>(*this, *stateUIs, Timing, "TimingUI");
    BatterPitchInfoUI* pitchInfo =
        FindSubPanel<BatterPitchInfoUI>(*this, *stateUIs, PitchInfo, "PitchInfoUI");
    FindSubPanel<MatchBallPickerUI>(*this, *stateUIs, Picker, "BallPickerUI");
    // attached_ keeps a repeated Init from attaching a second time. It is set only when an
    // interface was there, so an Init that ran without one leaves the next Init free to attach.
    if (Match::GameInterface* gi = Interface(*this); gi && !attached_) {
        gi->uiDelegaters.AttachDelegate(kSwingResultKey, this,
                                        [this](const auto& args) { OnRefreshBatterSwingResult(args); });
        attached_ = true;
    }
    if (predict) predict->onSwing = [this](int dir) { OnPlaySwing(dir); };
    if (control) control->onSwing = [this](int dir) { OnPlaySwing(dir); };
    if (gauge) gauge->onAutoSwing = [this] { OnAutoSwing(); };
    ServeTutorial(this);
    // Climbs from the parent and takes the zone of the nearest GamePlaySceneUI. With no such
    // ancestor the pitch information keeps the strikeZone3D it had.
    if (pitchInfo)
        for (engine::Transform* up = transform()->parent(); up; up = up->parent())
            if (auto* scene = up->GetComponent<GamePlaySceneUI>()) {
                pitchInfo->strikeZone3D = scene->strikeZone3D;
                break;
            }
}

// The follower list was given plain pointers to the sub-panels, so it goes before the base class
// clears them. Later state calls find stateUIs null and do nothing. The swing delegate stays
// attached until OnDestroy.
void MatchBatterUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    UIManager::Clear();
}

// The delegate's lambda holds a bare this, so it has to be removed before the panel is gone.
void MatchBatterUI::OnDestroy() {
    // The swing result has this panel as its only listener.
    if (Match::GameInterface* gi = Interface(*this); gi && attached_)
        gi->uiDelegaters.DelDelegate(kSwingResultKey);
}

StrikeZoneUI* MatchBatterUI::strikeZoneUI() const { return At<StrikeZoneUI>(StrikeZone); }
BatterPredictUI* MatchBatterUI::predictUI() const { return At<BatterPredictUI>(Predict); }
BattingControlUI* MatchBatterUI::uiBattingControl() const { return At<BattingControlUI>(BattingControl); }
BattingGaugeUI* MatchBatterUI::gaugeUI() const { return At<BattingGaugeUI>(Gauge); }
BattingTimingUI* MatchBatterUI::timingUI() const { return At<BattingTimingUI>(Timing); }
BatterPitchInfoUI* MatchBatterUI::pitchInfoUI() const { return At<BatterPitchInfoUI>(PitchInfo); }

// Works from the state alone; which side is batting is checked in SetActive. A state missing from
// this list hides the panel and also keeps OnEnter from reaching the sub-panels.
bool MatchBatterUI::IsShown(GameStateType state) {
    switch (state) {
        case S::Ready2Hit:
        case S::ThrowWait:
        case S::ThrowStart:
        case S::Throw:
        case S::HitDirecting:
        case S::HitDirectingEnd:
        case S::Hit:
        case S::ThrowEnd:
        case S::Control:
        case S::ControlEnd:
        case S::TurnEnd:
            return true;
        default:
            return false;
    }
}

void MatchBatterUI::SetActive(GameStateType state) {
    const GameManager* gm = MatchView::GameOf(*this);
    // Without a manager or an attacking team the panel is hidden, just as it is when the other
    // side bats.
    const Match::Team* attack = gm ? gm->attackTeam() : nullptr;
    SetActive(IsShown(state) && attack && attack->isMyTeam());
}

// Visibility is settled first, because a hidden panel neither records the state nor passes the
// entry on. gameState is therefore the last state entered while the panel was shown.
void MatchBatterUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (!UIBase::isActive()) return;
    gameState = state;
    // Ready2Hit opens a new pitch. If the last pitch was swung at, isSwingMotion is still true and
    // OnPlaySwing would refuse every press; clearing it allows one swing again. The gauge record
    // is blanked before the sub-panels enter the state, so they start from an empty one.
    if (state == S::Ready2Hit)
        if (Match::GameInfo* info = MatchView::InfoOf(*this)) {
            bSwing = false;
            info->battingInfo.SetSwingMotion(false);
            info->battingInfo.Reset();
            info->battingGaugeInfo() = Match::BattingGaugeInfo{};
        }
    if (stateUIs) stateUIs->OnEnter(state);
}

// Updates and exits are passed on without the visibility check that OnEnter makes, so a sub-panel
// can get an exit for a state whose entry it was not given.
void MatchBatterUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchBatterUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void MatchBatterUI::OnPlaySwing(int dir) {
    Match::GameInfo* info = MatchView::InfoOf(*this);
    Match::GameInterface* gi = Interface(*this);
    // Both the info and the interface are needed before anything is marked, so a press that cannot
    // reach the match does not use up the pitch's swing.
    if (!info || !gi || info->battingInfo.isSwingMotion) return;
    // Marked before the match is called: with two quick presses, 1 and then 3, the first sends 1
    // and the second returns at the check above.
    info->battingInfo.SetSwingMotion(true);
    bSwing = true;
    gi->OnPlaySwing(dir);
}

void MatchBatterUI::OnRefreshBatterSwingResult(const Match::UIDelegaters::Args&) {
    Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!info) return;
    // The gauge handles the result before the record is read. The record is held by reference, so
    // the grade below is taken from the values as they stand after that call.
    if (BattingGaugeUI* gauge = gaugeUI()) gauge->OnSwingResult();
    const Match::BattingGaugeInfo& record = info->battingGaugeInfo();
    if (BatterPitchInfoUI* pitch = pitchInfoUI())
        pitch->ApplyBattingTiming(record.GetBattingResult(record.gaugeVal), info->enum_SwingDirection());
}

void MatchBatterUI::OnCamChange() {
    if (StrikeZoneUI* zone = strikeZoneUI()) zone->Refresh();
}
