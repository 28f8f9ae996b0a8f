/*
 * Picks the cards for the pitcher swap and chains on to the level-up tutorial. Progress is saved
 * when step 7 starts, but the script is handed over only by the tap that reaches LastAction.
 */
#include "screens/content/Tutorial_LineupPitcher.h"

#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/RosterManager.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/TutorialGroupUI.h"
#include "ui/MainUI.h"

void Tutorial_LineupPitcher::PlayStep(int step, bool force) {
    Tutorial_Lineup::PlayStep(step, force);
    if (TutorialGroupUI* overlay = MainUI::GetUI<TutorialGroupUI>(UI::TutorialBoxUI))
        overlay->SetActiveByAction(true);
}

void Tutorial_LineupPitcher::OnStart() {
    // Saved on entry and not on the tap, so progress already names the level-up tutorial if the
    // player leaves at this step.
    if (stepNo() == Success_Change)
        TutorialManager::Inst().SaveProgress(static_cast<int>(TutorialContentsType::Levelup), 1);
}

void Tutorial_LineupPitcher::OnEnd() {
    if (stepNo() == Success_Change) TutorialGroupUI::Open(true);
}

std::shared_ptr<PlayerBase> Tutorial_LineupPitcher::NewCard() const {
    return CardManager::Inst().Find(kPitcher);
}

std::shared_ptr<PlayerBase> Tutorial_LineupPitcher::LineupCard() const {
    // The card to replace is found by position, the first lineup pitcher of the current roster, so
    // the answer changes once the swap is made.
    Roster* roster = RosterManager::Inst().FindRoster(RosterManager::Inst().rosterNo());
    return roster ? roster->GetLineupPitcherByIndex(0) : nullptr;
}

void Tutorial_LineupPitcher::LastAction() {
    TutorialManager::Inst().SetTutorial(TutorialContentsType::Levelup, 1);
}
