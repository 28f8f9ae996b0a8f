/*
 * Opens the quest box, a quest's progress notice or a tutorial box over sample data. The account,
 * its money and the top and bottom bars are set up first for each name. Quests pass from a
 * server-style message through QuestInfo into their box, while the tutorial step is set on the
 * shared TutorialManager before its group is opened.
 */
#include "tools/ui-render-quests.h"

#include <vector>

#include "app/AppData.h"
#include "app/AppTables.h"
#include "engine/Engine.h"
#include "model/ItemManager.h"
#include "model/UserInfo.h"
#include "net/QuestMessages.h"
#include "screens/common/QuestProgressBoxUI.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/QuestBoxUI.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/content/QuestInfo.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"

namespace {

// Three time quests (one ready, one 40 minutes from its reward, one waiting behind it)
// and three normal quests: a win quest complete, a hit quest under way, a home-run quest waiting.
Net::QuestMessages::QuestList SampleQuests() {
    Net::QuestMessages::QuestList list;
    list.refreshRemainSecond = 0;
    // The last value is the seconds left. Quest 11 has 3600 - 1200 = 2400, and quest 12 waits for
    // it and then needs its own 7200, which makes 9600. Quest 10 is full at 1800 and has 0.
    list.timeQuest = {{11, 102, 1200, 3600, 2400}, {12, 103, 0, 7200, 9600}, {10, 101, 1800, 1800, 0}};
    list.normalQuest = {{21, 1, 3, 3, 0}, {22, 2, 2, 5, 0}, {23, 3, 0, 2, 0}};
    return list;
}

}  // namespace

bool OpenQuestScreen(const std::string& name) {
    if (!AppTables::isValid()) AppTables::Initialize();
    AppData::SetIsValid(true);
    ItemComponentTypes::Register();
    QuestComponentTypes::Register();
    ItemManager::sendItemBoxInfo = nullptr;
    UserInfo& user = UserInfo::Inst();
    user.accountID(1);
    user.accountName("Harbor Hawks");
    user.SetMoney(MoneyType::Gold, 12500);
    user.SetMoney(MoneyType::Cash, 80);
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    if (name == "quest-box") return QuestBoxUI::Open(QuestInfo::FromMessage(SampleQuests())) != nullptr;
    if (name == "quest-progress") {
        QuestProgressBoxUI* notice = QuestProgressBoxUI::Open({{QuestProgress::QuestNormal, 2, 5, 2, 3, 1}});
        if (!notice) return false;
        // Halfway through the gauge's fill.
        engine::Engine::Run(0.85);
        return true;
    }
    if (name == "tutorial-guide" || name == "tutorial-select") {
        TutorialManager& tutorial = TutorialManager::Inst();
        tutorial.Initialize();
        // The step has to be set before Open, which is not told which one to show. Step 1 gives
        // the guide box and step 3 the choice box.
        tutorial.SetTutorial(TutorialContentsType::InGame, name == "tutorial-guide" ? 1 : 3);
        return TutorialGroupUI::Open(true) != nullptr;
    }
    return false;
}
