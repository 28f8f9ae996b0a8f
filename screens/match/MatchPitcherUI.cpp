/*
 * Runs one pitch from choice to throw for the fielding user. Entering Ready2Hit prepares setInfo
 * and makes a stick release cancel the choice; moving the stick goes through the select panel to
 * OnSelectPitch, and OnSelectNext starts the gauge and makes a release throw instead.
 * OnActionPitch then stores the grade, shows it and sends the pitch to the match's commands. The
 * sub-panels report back through callbacks set in Init, and setInfo carries the choice, phase and
 * grade between the steps, so Init has to run before any of them.
 */
#include "screens/match/MatchPitcherUI.h"

#include <string>
#include <vector>

#include "engine/Transform.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameStateUI.h"
#include "match/flow/MatchProtocol.h"
#include "match/situation/GameInfo.h"
#include "match/skill/SkillManager.h"
#include "screens/content/Tutorial_InGame.h"
#include "screens/match/PitcherPitchInfoUI.h"
#include "screens/match/PitcherSelDirectionSlotUI.h"
#include "screens/match/PitcherSelectUI.h"
#include "screens/match/PitcherSlotItemUI.h"
#include "screens/match/PitchingGaugeUI.h"
#include "ui/GamePlaySceneUI.h"
#include "ui/JoystickUI.h"
#include "ui/MatchView.h"
#include "ui/StrikeZone3D.h"
#include "ui/UIManagerMake.h"

namespace {

using S = GameStateType;

// False as well when no defending team is known, which keeps the panel hidden.
bool UserFields(const engine::Component& panel) {
    const Match::Team* team = MatchView::DefenseOf(panel);
    return team && team->isMyTeam();
}

// In net play the other player sees where this one points (4: nowhere).
void SendPreparePitch(const engine::Component& panel, const Match::PitchingPredictionData* data) {
    GameManager* gm = MatchView::GameOf(panel);
    if (!gm || !gm->isNetworkGame() || !gm->matchProtocol) return;
    const auto area = data ? data->direction : PitchDirectionType::Max;
    gm->matchProtocol->OnSend_N_MATCH_PREPARE_PITCH(static_cast<std::uint8_t>(area));
}

Match::GameInterface* Commands(const engine::Component& panel) {
    GameManager* gm = MatchView::GameOf(panel);
    return gm ? gm->gameInterface.get() : nullptr;
}

// The tutorial match's script picks, throws and watches the grade through the newest panel; a
// destroyed one answers nothing.
void ServeTutorial(MatchPitcherUI* panel) {
    Tutorial_InGame::Controls& controls = Tutorial_InGame::controls;
    const engine::Handle<MatchPitcherUI> self(panel);
    controls.selectPitch = [self](int slot) {
        if (MatchPitcherUI* p = self.get()) p->OnSelect(slot);
    };
    controls.pitchNames = [self] {
        std::vector<std::string> names;
        const MatchPitcherUI* p = self.get();
        // The list is empty when the panel or the match state is gone.
        if (Match::GameInfo* info = p ? MatchView::InfoOf(*p) : nullptr)
            for (const Match::PitchingPredictionData& data : info->pitchingPredictionList().listPredictData)
                names.push_back(PitcherSlotItemUI::Caption(data));
        return names;
    };
    controls.pitch = [self] {
        if (MatchPitcherUI* p = self.get()) p->OnActionPitch();
    };
    controls.isPitchExcellent = [self] {
        const MatchPitcherUI* p = self.get();
        return p && p->IsExcell();
    };
}

}  // namespace

MatchPitcherUI::MatchPitcherUI() = default;
MatchPitcherUI::~MatchPitcherUI() = default;

template <typename T>
T* MatchPitcherUI::Load(MatchUI slot, const char* name) {
    T* panel = AddByFind<T>(slot, UIResc(name), nullptr, false, false);
    // Only sub-panels that implement IGameStateUI are handed the match states; the test is made at
    // compile time, so other types need no such base.
    if constexpr (std::is_base_of_v<IGameStateUI, T>) stateUIs->Add(panel);
    return panel;
}

void MatchPitcherUI::Init() {
    NewBases(Max);
    UIManager::Init();
    // Has to exist before the first Load, which adds to it without a null check.
    stateUIs = std::make_unique<GameStateUI>();
    PitchingGaugeUI* gauge = Load<PitchingGaugeUI>(Gauge, "GaugeUI");
    Load<PitcherPitchInfoUI>(PitchInfo, "PitchInfoUI");
    JoystickUI* stick = Load<JoystickUI>(Joystick, "JoystickUI");
    PitcherSelectUI* select = Load<PitcherSelectUI>(Select, "PitchSelectUI");
    Load<PitcherSelDirectionSlotUI>(SelDirectionSlot, "PitcherSelDirectionSlotUI");
    // This and the callbacks below hold a plain this, so the sub-panels must not call them once
    // the panel is destroyed.
    if (gauge) gauge->onPitching = [this] { OnActionPitch(); };
    // The nearest GamePlaySceneUI above the panel supplies the zone; the handle is copied to the
    // pitch info panel only after this search.
    for (engine::Transform* up = transform()->parent(); up; up = up->parent())
        if (auto* scene = up->GetComponent<GamePlaySceneUI>()) {
            strikeZone3D = scene->strikeZone3D;
            break;
        }
    if (PitcherPitchInfoUI* info = pitchInfoUI()) info->strikeZone3D = strikeZone3D;
    if (stick) {
        stick->onMoveEvent = [this](const Joystick_N::Result& r) { OnMoveJoystick(r); };
        stick->onEndEvent = [this](const Joystick_N::Result& r) { OnEndJoystick(r); };
        stick->onPitchSelectUI = [this] { OnPitchSelectUI(); };
    }
    if (select) {
        select->onSelectPitch = [this](const Match::PitchingPredictionData* data) { OnSelectPitch(data); };
        select->onSelectNext = [this] { OnSelectNext(); };
        select->onReroll = [this] { OnRerollCatcherLead(); };
    }
    setInfo = std::make_unique<Match::Pitching::SetInfo>(MatchView::InfoOf(*this));
    ServeTutorial(this);
    SetActiveAll(false, nullptr);
}

void MatchPitcherUI::Clear() {
    // The state methods test stateUIs for null, so a state that arrives after Clear reaches no
    // sub-panel.
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    onEndJoystick = nullptr;
    UIManager::Clear();
}

JoystickUI* MatchPitcherUI::joystickUI() const { return At<JoystickUI>(Joystick); }
PitcherSelectUI* MatchPitcherUI::selectUI() const { return At<PitcherSelectUI>(Select); }
PitchingGaugeUI* MatchPitcherUI::gaugeUI() const { return At<PitchingGaugeUI>(Gauge); }
PitcherPitchInfoUI* MatchPitcherUI::pitchInfoUI() const { return At<PitcherPitchInfoUI>(PitchInfo); }
PitcherSelDirectionSlotUI* MatchPitcherUI::uiSelDirectionSlot() const {
    return At<PitcherSelDirectionSlotUI>(SelDirectionSlot);
}

void MatchPitcherUI::SetActive(GameStateType state) {
    switch (state) {
        case S::Ready2Hit:
        case S::ThrowWait:
        case S::ThrowStart:
        case S::ThrowDirecting:
        case S::ThrowDirectingEnd:
        case S::Throw:
        case S::Hit:
        case S::ThrowEnd:
        case S::Control:
        case S::ControlEnd:
        case S::TurnEnd:
            SetActive(UserFields(*this));
            return;
        default:
            SetActive(false);
            return;
    }
}

void MatchPitcherUI::OnEnter(GameStateType state) {
    SetActive(state);
    // A hidden panel neither records the state nor passes its entry on, so gameState holds the
    // last state entered while shown.
    if (!isActive()) return;
    gameState = state;
    if (stateUIs) stateUIs->OnEnter(state);
    if (state != S::Ready2Hit) return;
    // Each turn starts with release meaning cancel; without this the throwing handler from the
    // previous pitch would still be in place.
    onEndJoystick = [this] { ResetSelectPitch(); };
    EnterPitchSelect();
}

void MatchPitcherUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchPitcherUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void MatchPitcherUI::EnterPitchSelect() {
    // The match state may have been rebuilt since Init (a new match on the same panel).
    setInfo->gameInfo = MatchView::InfoOf(*this);
    if (StrikeZone3D* zone = strikeZone3D.get()) zone->InitZone(true);
    setInfo->Init();
}

void MatchPitcherUI::OnMoveJoystick(const Joystick_N::Result& result) {
    if (PitcherSelectUI* select = selectUI()) select->SetSelect(result.direction);
}

void MatchPitcherUI::OnEndJoystick(const Joystick_N::Result&) {
    if (JoystickUI* stick = joystickUI()) stick->ResetBack();
    // The stick is put back in either phase; what else a release does depends on the handler set
    // last.
    if (onEndJoystick) onEndJoystick();
}

void MatchPitcherUI::ResetSelectPitch() {
    // A null choice gets past the equality test in OnSelectPitch, so it also clears the marker
    // and, in net play, tells the other player that nothing is pointed at.
    OnSelectPitch(nullptr);
    if (PitcherSelectUI* select = selectUI()) select->ResetSelect();
}

void MatchPitcherUI::OnSelectPitch(const Match::PitchingPredictionData* data) {
    const Match::PitchingPredictionData* chosen = setInfo->predictionData();
    // Holding the stick on the same suggestion stops here, so the ready gauge isn't set again and
    // no repeated message is sent.
    if (chosen && data && chosen->IsEqual(*data)) return;
    setInfo->SetPredictionData(data);
    if (PitcherSelDirectionSlotUI* marker = uiSelDirectionSlot()) marker->Apply(data);
    // While the pitching gauge runs, the choice and its marker can still change, but the ready
    // gauge and the other player are left alone.
    if (setInfo->isSelectNext) return;
    if (PitcherSelectUI* select = selectUI()) select->SetReadyGauge(data);
    SendPreparePitch(*this, data);
}

void MatchPitcherUI::OnSelectNext() {
    // With no choice made, a random suggestion is taken and announced here, since this path
    // doesn't go through OnSelectPitch. Without match state the choice stays null.
    if (!setInfo->predictionData()) {
        Match::GameInfo* info = MatchView::InfoOf(*this);
        setInfo->SetPredictionData(info ? info->pitchingPredictionList().GetRandomData() : nullptr);
        SendPreparePitch(*this, setInfo->predictionData());
    }
    setInfo->SetIsSelectNext(true);
    // From here a stick release throws; the next Ready2Hit puts the cancelling handler back.
    onEndJoystick = [this] { OnActionPitch(); };
    if (PitchingGaugeUI* gauge = gaugeUI()) gauge->OnStartGauge(setInfo.get());
}

void MatchPitcherUI::OnActionPitch() {
    // Stick release, a full gauge and the tutorial all lead here, so the state is tested in this
    // one place.
    if (gameState != S::Ready2Hit) return;
    const PitchingGaugeUI* gauge = gaugeUI();
    // The grade is stored before SetPitchTiming, which shows it from setInfo. A missing gauge
    // counts as rate 0.
    setInfo->SetPitchRelease(gauge ? gauge->gaugeRate() : 0.0f);
    SetPitchTiming();
    OnPtich();
}

void MatchPitcherUI::SetPitchTiming() {
    if (PitchingGaugeUI* gauge = gaugeUI()) gauge->SetPitchActive();
    if (PitcherPitchInfoUI* info = pitchInfoUI()) info->ApplyTiming(*setInfo);
}

// Without a command surface neither the pitch nor the skills go off.
void MatchPitcherUI::OnPtich() {
    Match::GameInterface* commands = Commands(*this);
    if (!commands) return;
    const engine::Vector2 point =
        MatchUtility::GetRandomPitchPosByDirection(setInfo->direction(), setInfo->isStrike());
    // The release argument is fixed: a throw graded Excellent is still sent as Normal with both
    // factors 1.0, and its grade stays in setInfo.
    commands->OnPitch(point, setInfo->pitchTID(), PitchRelease::Normal, 1.0f, 1.0f);
    commands->OnPitchRelease();
    // The user's pitcher's throw skills fire with the pitch.
    if (GameManager* gm = MatchView::GameOf(*this); gm && gm->skillMgr)
        gm->skillMgr->OnEffectSkill(S::ThrowDirecting);
}

void MatchPitcherUI::OnRerollCatcherLead() {
    // The old choice is dropped before new suggestions are asked for, and the select panel is
    // applied last so that it follows the command.
    setInfo->SetPredictionData(nullptr);
    if (Match::GameInterface* commands = Commands(*this)) commands->OnRerollCatcherLead();
    if (PitcherSelectUI* select = selectUI()) select->Apply(true);
}

void MatchPitcherUI::OnPitchSelectUI() {
    if (PitcherSelectUI* select = selectUI()) select->Apply(false);
}

void MatchPitcherUI::OnSelect(int index) {
    Match::GameInfo* info = MatchView::InfoOf(*this);
    const Match::PitchingPredictionData* data =
        info ? info->pitchingPredictionList().GetPredictData(index) : nullptr;
    Match::GameInterface* commands = Commands(*this);
    // Leaves the current choice untouched when there is no suggestion or no command surface.
    if (!data || !commands) return;
    setInfo->SetPredictionData(data);
    const engine::Vector2 point =
        MatchUtility::GetRandomPitchPosByDirection(setInfo->direction(), setInfo->isStrike());
    // Sends the pitch without OnPitchRelease. The release comes later through OnActionPitch, which
    // draws a new point and sends OnPitch again.
    commands->OnPitch(point, setInfo->pitchTID(), PitchRelease::Normal, 1.0f, 1.0f);
    if (PitchingGaugeUI* gauge = gaugeUI()) gauge->OnStartGauge(setInfo.get());
    if (PitcherPitchInfoUI* panel = pitchInfoUI()) panel->Apply(*setInfo);
    // The choice is already set, so no random one is drawn; this call moves on to the throwing
    // phase.
    OnSelectNext();
}

bool MatchPitcherUI::IsExcell() const {
    // Reads the last stored grade, and is false before Init has made setInfo.
    return setInfo && setInfo->pitchRelease() == PitchRelease::Excellent;
}
