#include "screens/match/MatchDefenderUI.h"

#include "match/characters/Team.h"
#include "match/core/GameManager.h"
#include "match/core/GameStateUI.h"
#include "match/core/Instance.h"
#include "screens/match/DefenderControlUI.h"

MatchDefenderUI::MatchDefenderUI() = default;
MatchDefenderUI::~MatchDefenderUI() = default;

void MatchDefenderUI::Init() {
    stateUIs = std::make_unique<GameStateUI>();
    NewBases(Max);
    UIManager::Init();
    stateUIs->Add(AddByFind<DefenderControlUI>(ThrowControl, UIResc(std::string("DefenserControlUI")),
                                               nullptr, true, false));
}

void MatchDefenderUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    UIManager::Clear();
}

DefenderControlUI* MatchDefenderUI::throwCtrlUI() const { return At<DefenderControlUI>(ThrowControl); }

void MatchDefenderUI::SetActive(GameStateType state) {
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
    const Match::Team* team = gm ? gm->defenseTeam() : nullptr;
    shown = shown && team && team->isMyTeam();
    SetActive(shown);
}

void MatchDefenderUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (UIBase::isActive() && stateUIs) stateUIs->OnEnter(state);
}

void MatchDefenderUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchDefenderUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}
