/*
 * Fills the side panel's single slot with the fielding controls and names the defending team as
 * its side.
 */
#include "screens/match/MatchDefenderUI.h"

#include "match/flow/GameManager.h"
#include "screens/match/DefenderControlUI.h"
#include "ui/UIManagerMake.h"

void MatchDefenderUI::Init() {
    InitSlots(Max);
    // The child is looked up by the text "DefenserControlUI", which differs from the class name
    // DefenderControlUI.
    AddPanel(AddByFind<DefenderControlUI>(ThrowControl, UIResc(std::string("DefenserControlUI")), nullptr,
                                          true, false));
}

DefenderControlUI* MatchDefenderUI::throwCtrlUI() const { return At<DefenderControlUI>(ThrowControl); }

const Match::Team* MatchDefenderUI::sideTeam(const GameManager& gm) const { return gm.defenseTeam(); }
