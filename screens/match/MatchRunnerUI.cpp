/*
 * Makes a single slot, fills it with the runner control panel and adds that panel to the states
 * the base class forwards; the attacking team decides its visibility.
 */
#include "screens/match/MatchRunnerUI.h"

#include "match/flow/GameManager.h"
#include "screens/match/RunnerControlUI.h"
#include "ui/UIManagerMake.h"

void MatchRunnerUI::Init() {
    InitSlots(Max);
    AddPanel(
        AddByFind<RunnerControlUI>(RunControl, UIResc(std::string("RunnerControlUI")), nullptr, true, false));
}

RunnerControlUI* MatchRunnerUI::runCtrlUI() const { return At<RunnerControlUI>(RunControl); }

const Match::Team* MatchRunnerUI::sideTeam(const GameManager& gm) const { return gm.attackTeam(); }
