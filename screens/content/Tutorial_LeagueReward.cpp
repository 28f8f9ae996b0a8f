/*
 * Leads from the request for the win reward to the pitcher-lineup tutorial. RewardEffect starts
 * paused, so that taps work through the reward's opening; once that is no longer active, Action
 * refreshes the money display and saves and starts the next contents.
 */
#include "screens/content/Tutorial_LeagueReward.h"

#include "screens/common/TutorialManager.h"
#include "screens/content/LeagueMainScene.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/content/TutorialScreens.h"
#include "screens/shop/items/ItemOpenUI.h"
#include "ui/MainTopUI.h"

void Tutorial_LeagueReward::NextStep() {
    Action();
    TutorialSetInfo::NextStep();
}

void Tutorial_LeagueReward::OnStart() {
    if (stepNo() == RewardEffect) Pause();
}

void Tutorial_LeagueReward::OnEnd() {
    if (stepNo() == RewardEffect) TutorialGroupUI::Open(true);
}

void Tutorial_LeagueReward::Action() {
    if (!TutorialScreens::Overlay() || !currStepData) return;
    if (stepNo() == LeagueRewardClick) {
        if (LeagueMainScene* main = TutorialScreens::LeagueMain()) main->RequestWinReward();
        return;
    }
    ItemOpenUI* opening = ItemOpenUI::main();
    if (opening && opening->isActive()) return opening->Next();
    // Undoes the Pause from OnStart, so the base NextStep that follows Action finds the script
    // running.
    if (opening) Resume();
    MainTopUI::RefreshMoney();
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.SaveProgress(static_cast<int>(TutorialContentsType::Pitcher), 1);
    tutorial.SetTutorial(TutorialContentsType::Pitcher, 1);
}
