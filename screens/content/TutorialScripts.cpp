/*
 * Fills the tutorial manager's function slots with the concrete scripts, the match hooks and the
 * guide overlay. Bind stores the functions, and Make is the factory behind the first slot: it
 * turns a contents id into a new script standing at the given step.
 */
#include "screens/content/TutorialScripts.h"

#include "screens/common/TutorialContentsType.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/content/Tutorial_InGame.h"
#include "screens/content/Tutorial_LeagueReward.h"
#include "screens/content/Tutorial_Levelup.h"
#include "screens/content/Tutorial_LineupBatter.h"
#include "screens/content/Tutorial_LineupPitcher.h"
#include "screens/content/Tutorial_ShopBuy.h"

void TutorialScripts::Bind() {
    TutorialManager::scripts.make = &Make;
    // Only the address is stored here; the match module is hooked when the manager calls
    // bindMatch.
    TutorialManager::scripts.bindMatch = &Tutorial_InGame::BindModule;
    TutorialManager::scripts.openGuide = [](bool action) { TutorialGroupUI::Open(action); };
}

std::shared_ptr<TutorialSetInfo> TutorialScripts::Make(int contents, int step) {
    // Any int may be cast to the enum, so an id without a case reaches default and the caller has
    // to handle the null.
    switch (static_cast<TutorialContentsType>(contents)) {
        case TutorialContentsType::InGame:
            return std::make_shared<Tutorial_InGame>(contents, step);
        case TutorialContentsType::LeagueReward:
            return std::make_shared<Tutorial_LeagueReward>(contents, step);
        case TutorialContentsType::Pitcher:
            return std::make_shared<Tutorial_LineupPitcher>(contents, step);
        case TutorialContentsType::Levelup:
            return std::make_shared<Tutorial_Levelup>(contents, step);
        case TutorialContentsType::ShopBuy:
            return std::make_shared<Tutorial_ShopBuy>(contents, step);
        case TutorialContentsType::Batter:
            return std::make_shared<Tutorial_LineupBatter>(contents, step);
        default:
            return nullptr;
    }
}
