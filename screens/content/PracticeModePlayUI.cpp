/*
 * Assembles the practice panel from its sub-panels and relays match states to those that follow
 * them. Init makes the state list first, because panels join it as they are found. On entry to a
 * state the panel settles its own visibility and passes the state on only if it is shown, while
 * updates and exits are passed on regardless.
 */
#include "screens/content/PracticeModePlayUI.h"

#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameStateUI.h"
#include "screens/common/MatchPanelMakers.h"
#include "screens/content/PracticeGuideUI.h"
#include "screens/content/PracticeOptionUI.h"
#include "ui/GameErrorUI.h"
#include "ui/GameFeedbackUI.h"
#include "ui/MatchView.h"
#include "ui/UIManagerMake.h"

// Defined here, where GameStateUI is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
PracticeModePlayUI::PracticeModePlayUI() = default;
PracticeModePlayUI::~PracticeModePlayUI() = default;

namespace {

// Finds the sub-panel by name and registers it; one that follows the match states joins them.
template <typename T>
T* FindSubPanel(PracticeModePlayUI& panel, GameStateUI& states, int index, const char* name) {
    T* sub = panel.AddByFind<T>(index, UIResc(std::string(name)), nullptr, true, false);
    // The cast gives null for a null sub as well as for a panel without IGameStateUI, so neither
    // joins the list.
    if (auto* follower = dynamic_cast<IGameStateUI*>(sub)) states.Add(follower);
    return sub;
}

}  // namespace

void PracticeModePlayUI::Init() {
    stateUIs = std::make_unique<GameStateUI>();
    NewBases(Max);
    UIManager::Init();
    // The hit result and player head displays are the match screens' panels, found by name; the
    // skill cut-in is the title card the skills' area makes for this slot.
    FindSubPanel<UIBase>(*this, *stateUIs, HitResult, "HitResultUI");
    FindSubPanel<UIBase>(*this, *stateUIs, PlayerTopHead, "PlayerTopHeadUI");
    FindSubPanel<PracticeGuideUI>(*this, *stateUIs, Guide, "PracticeGuideUI");
    if (auto* cutIn = dynamic_cast<IGameStateUI*>(MatchPanelMakers::Make(kHostName, SkillCutScene, *this)))
        stateUIs->Add(cutIn);
    FindSubPanel<GameFeedbackUI>(*this, *stateUIs, Feedback, "GameFeedbackUI");
    FindSubPanel<GameErrorUI>(*this, *stateUIs, Error, "GameErrorUI");
    // Apply closes the pause group, so the menu starts hidden.
    if (auto* option = FindSubPanel<PracticeOptionUI>(*this, *stateUIs, Option, "PracticeOptionUI"))
        option->Apply();
}

void PracticeModePlayUI::Clear() {
    // The list was given plain pointers to the sub-panels, so it is emptied and dropped before the
    // base clears its own.
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    UIManager::Clear();
}

void PracticeModePlayUI::SetActive(GameStateType state) {
    using S = GameStateType;
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::Team* attack = gm ? gm->attackTeam() : nullptr;
    bool shown = false;
    // This range test rests on the order of GameStateType: a state placed between these two is
    // shown as well.
    if ((state >= S::Ready2Hit && state <= S::ThrowWildPitch) || state == S::TurnEnd || state == S::HomeRun)
        shown = true;
    else if (state == S::Control || state == S::ControlEnd)
        shown = attack && attack->isMyTeam();
    SetActive(shown);
}

void PracticeModePlayUI::OnEnter(GameStateType state) {
    SetActive(state);
    // The test must follow SetActive, which has just updated the visibility. Entering Control
    // while the user fields, for example, hides the panel, and its sub-panels are not told of that
    // state.
    if (stateUIs && UIBase::isActive()) stateUIs->OnEnter(state);
}

void PracticeModePlayUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void PracticeModePlayUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}
