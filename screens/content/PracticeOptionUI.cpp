/*
 * Pauses the match behind a small menu and turns the menu's choices into match states. Opening
 * pauses and continuing resumes. Choosing another player opens the practice popup over the paused
 * match; its card comes back through OnChange, which puts the player in, sets the next state and
 * resumes. The match is looked up through MatchView whenever it is needed, and without one these
 * steps have no effect on play.
 */
#include "screens/content/PracticeOptionUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "model/PlayerBase.h"
#include "screens/content/PracticePopupUI.h"
#include "ui/MatchView.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIUtil.h"

namespace {

using S = GameStateType;

// The away team is the answer whenever the home team is missing or not the user's; it is not
// checked itself and may be null, so callers test the result.
Match::Team* UserTeam(GameManager& gm) {
    Match::Team* home = gm.homeTeam.get();
    return home && home->isMyTeam() ? home : gm.awayTeam.get();
}

}  // namespace

void PracticeOptionUI::Awake() {
    RegisterMethod("OnClickOpenOption", [this] { OnClickOpenOption(); });
    RegisterMethod("OnClickContinue", [this] { OnClickContinue(); });
    RegisterMethod("OnClickChange", [this] { OnClickChange(); });
    RegisterMethod("OnClickExit", [this] { OnClickExit(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void PracticeOptionUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Continue.get(), 930009);
    UIUtil::SetText(label_Change.get(), 930010);
    UIUtil::SetText(label_Exit.get(), 930011);
    UIUtil::SetText(label_Pause.get(), 930017);
}

bool PracticeOptionUI::Shuts() {
    OnClickOpenOption();
    return true;
}

void PracticeOptionUI::Pause(bool pause) {
    if (GameManager* gm = MatchView::GameOf(*this); gm && gm->gameInterface)
        gm->gameInterface->OnPause(pause);
}

void PracticeOptionUI::OnClickOpenOption() {
    Pause(true);
    UIUtil::SetActive(pauseGroup.get(), true);
}

// Only hides the group and leaves the pause alone; OnClickContinue does both.
void PracticeOptionUI::Apply() { UIUtil::SetActive(pauseGroup.get(), false); }

bool PracticeOptionUI::isPauseOpen() const {
    const engine::GameObject* group = pauseGroup.get();
    return group && group->activeSelf();
}

void PracticeOptionUI::OnClickContinue() {
    Pause(false);
    UIUtil::SetActive(pauseGroup.get(), false);
}

void PracticeOptionUI::OnClickExit() {
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [self = engine::Handle<PracticeOptionUI>(this)](MsgID answer) {
            // The callback holds a handle in place of this, so an answer that comes after the
            // panel is gone finds null here and is dropped.
            const PracticeOptionUI* panel = self.get();
            if (answer == MsgID::Cancel || !panel) return;
            if (GameManager* gm = MatchView::GameOf(*panel)) gm->SetGameState(S::GameExit, true);
        },
        930012, 930013, 906003, 906004);
}

void PracticeOptionUI::OnClickChange() {
    PracticePopupUI* popup = PracticePopupUI::Open();
    if (!popup) return;
    popup->Apply();
    // Set at each opening, so the popup reports to this panel and loads the character into the
    // match that is running now.
    popup->onChange = [this](const std::shared_ptr<PlayerBase>& pBase) { OnChange(pBase); };
    popup->gameMgr = MatchView::GameOf(*this);
}

// A null card just closes the group and resumes. Otherwise the order matters: the new player goes
// in before the state that presents him is set, and the match resumes last.
void PracticeOptionUI::OnChange(const std::shared_ptr<PlayerBase>& pBase) {
    UIUtil::SetActive(pauseGroup.get(), false);
    if (pBase) {
        SetChangePlayer(pBase);
        ChangeState(pBase->isPitcher());
    }
    Pause(false);
}

void PracticeOptionUI::SetChangePlayer(const std::shared_ptr<PlayerBase>& pBase) {
    GameManager* gm = MatchView::GameOf(*this);
    if (!gm || !gm->gameAct || !pBase) return;
    Match::Team* team = UserTeam(*gm);
    if (!team) return;
    // The card replaces its own kind: a pitcher takes the place of the team's pitcher, any other
    // card that of the current batter.
    const Match::Player* out = pBase->isPitcher() ? team->pitcher() : team->curBatter();
    if (!out) return;
    // The match plays on a copy, as it does on every card it is given.
    gm->gameAct->change.PracticeChangePlayer(team, out->playerTID(), pBase->Clone());
}

void PracticeOptionUI::ChangeState(bool isPitcher) {
    GameManager* gm = MatchView::GameOf(*this);
    if (!gm) return;
    const Match::Team* attack = gm->attackTeam();
    const bool userBats = attack && attack->isMyTeam();
    // With the user at bat, a batter card gives !false, so ChangePlayer; a pitcher card gives
    // !true, so ChangeInning. In the field it is the reverse. No attacking team counts as the user
    // being in the field.
    const bool playsNow = userBats ? !isPitcher : isPitcher;
    gm->SetGameState(playsNow ? S::ChangePlayer : S::ChangeInning, true);
}

void PracticeOptionUI::SetActive(GameStateType state) {
    bool shown = false;
    switch (state) {
        case S::None:
        case S::Interrupt:
        case S::Wait:
        case S::MatchInfo:
        case S::Ready2Hit:
        case S::ThrowWait:
        case S::ThrowStart:
        case S::Hit:
        case S::ThrowWildPitch:
            shown = true;
            break;
        default:
            // Relies on the order of GameStateType: Score and everything after it show the button,
            // and unlisted states before Score hide it.
            shown = state >= S::Score;
    }
    SetActive(shown);
    // Entering a state that shows the button also closes a menu left open. The pause itself is not
    // lifted here.
    if (shown) UIUtil::SetActive(pauseGroup.get(), false);
}

void PracticeOptionUI::Fields(engine::FieldVisitor& v) {
    v.Ref("pauseGroup", pauseGroup);
    v.Ref("label_Continue", label_Continue);
    v.Ref("label_Change", label_Change);
    v.Ref("label_Exit", label_Exit);
    v.Ref("label_Pause", label_Pause);
}
