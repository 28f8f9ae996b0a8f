/*
 * Builds the match panels into numbered slots and relays the match states to them. Init makes or
 * finds the panels and adds those that implement IGameStateUI to stateUIs; OnEnter, OnUpdate and
 * OnExit then go through that list. The accessors read single panels back from their slots by the
 * same MatchUI index. The sound handlers are registered by name in Awake and do not depend on the
 * panels.
 */
#include "screens/match/MatchActionPlayUI.h"

#include "match/flow/GameManager.h"
#include "match/flow/GameStateUI.h"
#include "match/presentation/GameSound.h"
#include "screens/common/MatchPanelMakers.h"
#include "screens/match/GameBoardUI.h"
#include "screens/match/MatchGameEndUI.h"
#include "screens/match/MatchGameGetScoreUI.h"
#include "screens/match/MatchGameInningChangeUI.h"
#include "screens/match/MatchGameScoreBoardUI.h"
#include "screens/match/MatchGameStartUI.h"
#include "screens/match/MatchHitResultUI.h"
#include "screens/match/MatchWaitUI.h"
#include "screens/match/PlayerTopHeadUI.h"
#include "ui/AppSound.h"
#include "ui/GameErrorUI.h"
#include "ui/GameOptionUI.h"
#include "ui/MatchView.h"
#include "ui/UIManagerMake.h"

namespace {

// A null panel, or one that does not implement IGameStateUI, makes the cast yield null and is
// simply not added, so callers need not check what they pass.
void Follow(GameStateUI& states, UIBase* panel) {
    if (auto* follower = dynamic_cast<IGameStateUI*>(panel)) states.Add(follower);
}

// The index is the panel's slot in MatchUI and must be the one its accessor uses.
template <typename T>
T* MakeBoard(MatchActionPlayUI& host, GameStateUI& states, int index, const char* name) {
    T* panel = host.AddByMake<T>(index, UIResc("GamePlay", "League", name), nullptr, false, false);
    Follow(states, panel);
    return panel;
}

template <typename T>
T* FindPanel(MatchActionPlayUI& host, GameStateUI& states, int index, const char* name) {
    T* panel = host.AddByFind<T>(index, UIResc(std::string(name)), nullptr, false, false);
    Follow(states, panel);
    return panel;
}

}  // namespace

// Defined here and not in the header, because destroying the unique_ptr needs the complete
// GameStateUI type, which the header only declares.
MatchActionPlayUI::MatchActionPlayUI() = default;
MatchActionPlayUI::~MatchActionPlayUI() = default;

// The strings are the keys the handlers are registered under, so renaming a method does not call
// for changing its string.
void MatchActionPlayUI::Awake() {
    RegisterMethod("OnClickOKSound", [this] { OnClickOKSound(); });
    RegisterMethod("OnClickCancelSound", [this] { OnClickCancelSound(); });
    RegisterMethod("OnSelectSound", [this] { OnSelectSound(); });
    RegisterMethod("OnTimeSound", [this] { OnTimeSound(); });
}

void MatchActionPlayUI::Init() {
    // The state list has to exist before the first panel is added, since Follow puts the panels
    // into it. Slots go by enum value and not by call order: GameEndResult (8) is filled before
    // GameScoreBoard (2).
    stateUIs = std::make_unique<GameStateUI>();
    NewBases(Max);
    UIManager::Init();
    GameStateUI& states = *stateUIs;
    MakeBoard<MatchGameStartUI>(*this, states, GameStart, "MatchGameStartUI");
    MakeBoard<MatchGameInningChangeUI>(*this, states, GameInningChange, "MatchGameInningChangeUI");
    MakeBoard<MatchGameGetScoreUI>(*this, states, GameGetScore, "MatchGameGetScoreUI");
    MakeBoard<MatchGameEndUI>(*this, states, GameEndResult, "MatchGameEndUI");
    MakeBoard<MatchGameScoreBoardUI>(*this, states, GameScoreBoard, "MatchGameScoreBoardUI");
    FindPanel<GameBoardUI>(*this, states, Board, "GameBoardUI");
    GameOptionUI* option = FindPanel<GameOptionUI>(*this, states, Option, "GameOptionUI");
    FindPanel<MatchHitResultUI>(*this, states, HitResult, "HitResultUI");
    // This panel comes from a maker looked up by host name and slot, so its concrete type is not
    // needed here.
    Follow(states, MatchPanelMakers::Make(kHostName, SkillCutScene, *this));
    FindPanel<GameErrorUI>(*this, states, Error, "GameErrorUI");
    FindPanel<PlayerTopHeadUI>(*this, states, PlayerTopHead, "PlayerTopHeadUI");
    FindPanel<MatchWaitUI>(*this, states, Wait, "MatchWaitUI");
    if (option) option->Apply();
}

// The state list goes first, so nothing is relayed to the panels while the base class clears.
// Afterwards the state methods find a null pointer and relay nothing.
void MatchActionPlayUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    UIManager::Clear();
}

MatchGameScoreBoardUI* MatchActionPlayUI::uiScoreBoard() const {
    return At<MatchGameScoreBoardUI>(GameScoreBoard);
}
GameBoardUI* MatchActionPlayUI::boardUI() const { return At<GameBoardUI>(Board); }
MatchGameEndUI* MatchActionPlayUI::uiGameEnd() const { return At<MatchGameEndUI>(GameEndResult); }
MatchHitResultUI* MatchActionPlayUI::hitResultUI() const { return At<MatchHitResultUI>(HitResult); }

// The state itself plays no part; without a game manager the host is hidden.
void MatchActionPlayUI::SetActive(GameStateType) {
    const GameManager* gm = MatchView::GameOf(*this);
    SetActive(gm && gm->isManualGame());
}

// Visibility is settled first, because a hidden host does not pass the entry on. OnUpdate and
// OnExit have no such test, so a panel can receive them for a state whose OnEnter it never got.
void MatchActionPlayUI::OnEnter(GameStateType state) {
    SetActive(state);
    if (UIBase::isActive() && stateUIs) stateUIs->OnEnter(state);
}

void MatchActionPlayUI::OnUpdate(GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void MatchActionPlayUI::OnExit(GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void MatchActionPlayUI::OnClickOKSound() { AppSound::PlayUISound(UIEffectSound::Ok, true, 0.0f, 0.0f); }
void MatchActionPlayUI::OnClickCancelSound() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0.0f, 0.0f);
}
void MatchActionPlayUI::OnSelectSound() {
    AppSound::PlayUISound(UIEffectSound::MenuSelect, true, 0.0f, 0.0f);
}

// Played through the match's own gameSound, unlike the three sounds above, so it stays silent when
// there is no game or no gameSound.
void MatchActionPlayUI::OnTimeSound() {
    if (GameManager* gm = MatchView::GameOf(*this); gm && gm->gameSound)
        gm->gameSound->PlaySound(EffectSoundType::CallTime);
}
