/*
 * Passes game states on to the panels added to it and decides, at each state entered, whether the
 * host is visible. InitSlots must run before AddPanel, which writes into the object InitSlots
 * makes. After Clear that object is gone, and states are no longer passed on.
 */
#include "screens/match/MatchSidePanelUI.h"

#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameStateUI.h"
#include "ui/MatchView.h"

MatchSidePanelUI::MatchSidePanelUI() = default;
MatchSidePanelUI::~MatchSidePanelUI() = default;

void MatchSidePanelUI::InitSlots(int count) {
    stateUIs = std::make_unique<GameStateUI>();
    NewBases(count);
    UIManager::Init();
}

void MatchSidePanelUI::AddPanel(IGameStateUI* panel) { stateUIs->Add(panel); }

void MatchSidePanelUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    UIManager::Clear();
}

void MatchSidePanelUI::SetActive(GameStateType state) {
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
    // Without a game or a team the panel stays hidden, whatever the state.
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::Team* team = gm ? sideTeam(*gm) : nullptr;
    shown = shown && team && team->isMyTeam();
    SetActive(shown);
}

void MatchSidePanelUI::OnEnter(GameStateType state) {
    // Visibility is settled first, because a hidden host passes no enter on. Updates and exits are
    // forwarded even while it is hidden.
    SetActive(state);
    if (UIBase::isActive() && stateUIs) stateUIs->OnEnter(state);
}

void MatchSidePanelUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchSidePanelUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}
