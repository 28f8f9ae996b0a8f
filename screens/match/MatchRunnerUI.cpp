#include "screens/match/MatchRunnerUI.h"

#include "match/characters/Team.h"
#include "match/core/GameManager.h"
#include "match/core/GameStateUI.h"
#include "match/core/Instance.h"
#include "screens/match/RunnerControlUI.h"

MatchRunnerUI::MatchRunnerUI() = default;
MatchRunnerUI::~MatchRunnerUI() = default;

void MatchRunnerUI::Init() {
    stateUIs = std::make_unique<GameStateUI>();
    NewBases(Max);
    UIManager::Init();
    stateUIs->Add(
        AddByFind<RunnerControlUI>(RunControl, UIResc(std::string("RunnerControlUI")), nullptr, true, false));
}

void MatchRunnerUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    UIManager::Clear();
}

RunnerControlUI* MatchRunnerUI::runCtrlUI() const { return At<RunnerControlUI>(RunControl); }

void MatchRunnerUI::SetActive(GameStateType state) {
    using S = GameStateType;
    bool shown = false;
    switch (state) {
        case S::Ready2Hit:
        case S::ThrowWait:
        case S::ThrowStart:
        case S::Throw:
        case S::Hit:
        case S::ThrowEnd:
        case S::Control:
        case S::ControlEnd:
        case S::TurnEnd:
            shown = true;
            break;
        default:
            break;
    }
    const GameManager* gm = Match::Instance::gameMgr();
    const Match::Team* team = gm ? gm->attackTeam() : nullptr;
    shown = shown && team && team->isMyTeam();
    SetActive(shown);
}

void MatchRunnerUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (UIBase::isActive() && stateUIs) stateUIs->OnEnter(state);
}

void MatchRunnerUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchRunnerUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}
