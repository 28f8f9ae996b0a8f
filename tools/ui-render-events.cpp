/*
 * Opens the event main scene over invented server answers and then, by name, one of its boxes. The
 * sample list goes into the shared EventManager first. Each detail answer is then applied to the
 * same manager, and the record it returns is handed to the main scene, which opens the matching
 * box. Further presses or overlays, such as the reward menu or the spin, come last because they
 * act on a box already open.
 */
#include "tools/ui-render-events.h"

#include "app/AppData.h"
#include "app/AppTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/ItemManager.h"
#include "model/UserInfo.h"
#include "screens/content/EffectSlotEventAniUI.h"
#include "screens/content/EventMainScene.h"
#include "screens/content/EventManager.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventScene.h"
#include "screens/content/EventSceneProtocol.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/EventVictoryInfo.h"
#include "screens/content/SeasonalEventBoxUI.h"
#include "screens/content/SlotEventBoxUI.h"
#include "screens/content/SlotRewardBoxUI.h"
#include "screens/shop/items/ItemComponentTypes.h"
#include "tables/SlotListTBL.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"

namespace {

using namespace Net::EventMessages;

constexpr int kDay = 86400;

// The built-in events as a list answer would give them: the four running and joined, a second
// victory event to come and a quest event that has ended.
EventList SampleList() {
    // The detail answers further down repeat these rows, so a banner and its box agree. Event 101
    // has tid 1 and 5 * kDay + 3 * 3600 seconds here and again in Victory, and its joined row
    // holds the same 5 and 2 as maxCount and currCount there. Change both places together.
    EventList list;
    list.events = {{101, 1, 1, 0, 5 * kDay + 3 * 3600}, {102, 2, 1, 0, 2 * kDay},
                   {103, 3, 1, 0, kDay + 600},          {104, 4, 1, 0, 6 * 3600},
                   {105, 1, 0, 3 * kDay, 10 * kDay},    {106, 2, 2, 0, 0}};
    list.joined = {
        {101, 1, 5, 2, 0}, {102, 2, 4, 1, 0}, {103, 3, 10, 2, 0}, {104, 4, 50, 12, 1}, {106, 2, 4, 4, 1}};
    return list;
}

// Returns the main scene with the sample list applied, or null if the scene did not come up. The
// short run gives the new component time to start, since sceneProtocol() and mainScene() are what
// the next lines depend on. The list is stored before main->Apply(), which takes no argument and
// so cannot be given it directly.
EventMainScene* OpenScene() {
    engine::GameObject::Create("EventScene")->AddComponent<EventScene>();
    engine::Engine::Run(0.1);
    auto* scene = engine::GameObject::Find("EventScene")->GetComponent<EventScene>();
    EventMainScene* main = scene && scene->sceneProtocol() ? scene->sceneProtocol()->mainScene() : nullptr;
    if (!main) return nullptr;
    EventManager& events = EventManager::Inst();
    events.Apply(SampleList());
    main->Apply();
    return main;
}

// Both callers pass 2 wins of 5. The challenges left, 1 or 0, are what separates "events-victory"
// from "events-reset".
EventVictoryInfo* Victory(int wins, int challenges) {
    InfoAnswer info;
    info.uid = 101;
    info.tid = 1;
    info.maxCount = 5;
    info.currCount = wins;
    info.challengeRemainCount = challenges;
    info.remainEnd = 5 * kDay + 3 * 3600;
    info.victories = {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    return EventManager::Inst().ApplyVictoryInfo(info);
}

// Stores the slot event's sample state and returns the manager's record, or null if the manager
// gives none, which the callers report as false. The counts fit together: 3 free and 2 gold spins
// make the 5 of today, and 12 of 50 repeats the joined row of event 104.
EventSlotInfo* Slot() {
    SlotInfoAnswer info;
    info.uid = 104;
    info.tid = 4;
    info.maxCount = 50;
    info.stackCount = 12;
    info.remainEnd = 6 * 3600;
    info.freeCount = 3;
    info.goldCount = 2;
    info.todayCount = 5;
    info.slotRemainTime = 4 * 3600 + 120;
    info.rewardStep = 1;
    info.items = {{1, 2}, {3, 1}, {6, 1}, {8, 1}};
    EventSlotInfo* slot = EventManager::Inst().ApplySlotInfo(info);
    if (slot) slot->SetSlotItemIndex(6);
    return slot;
}

}  // namespace

bool OpenEventScreen(const std::string& name) {
    if (!AppTables::isValid()) AppTables::Initialize();
    AppData::SetIsValid(true);
    ItemComponentTypes::Register();
    ItemManager::sendItemBoxInfo = nullptr;
    // Has to come before OpenScene, which fills this same manager with the sample list.
    EventManager::Inst().Initialize();
    UserInfo& user = UserInfo::Inst();
    user.accountID(1);
    user.accountName("Harbor Hawks");
    user.SetMoney(MoneyType::Gold, 12500);
    user.SetMoney(MoneyType::Cash, 30);
    MainTopUI::Active(true);
    MainBottomUI::Active(true);
    // The main scene is opened whatever the name is, so an unknown name returns false with that
    // scene already on the root.
    EventMainScene* main = OpenScene();
    if (!main) return false;
    if (name == "events-main") return true;
    if (name == "events-victory") {
        main->OnOpenVictoryBoxUI(Victory(2, 1));
        return true;
    }
    if (name == "events-reset") {
        main->OnOpenVictoryBoxUI(Victory(2, 0));
        return true;
    }
    if (name == "events-quest") {
        InfoAnswer info;
        info.uid = 102;
        info.tid = 2;
        info.maxCount = 4;
        info.currCount = 1;
        info.remainEnd = 2 * kDay;
        // Row 203 has reached its count, 5 of 5, with a last value of 0, so it is the reward still
        // to take. Row 201 is also full but ends in 1, in step with currCount 1.
        info.quests = {{201, 3, 3, 1}, {202, 10, 7, 0}, {203, 5, 5, 0}, {204, 1, 0, 0}};
        main->OnOpenQuestBoxUI(EventManager::Inst().ApplyQuestInfo(info));
        return true;
    }
    if (name == "events-seasonal" || name == "events-seasonal-menu" || name == "events-seasonal-gain") {
        SeasonInfoAnswer info;
        info.uid = 103;
        info.tid = 3;
        info.totalPoint = 330;
        info.remainEnd = kDay + 600;
        info.steps = {{1, 2, 0}, {2, 1, 0}};
        main->OnOpenSeasonalEventBox(EventManager::Inst().ApplySeasonInfo(info));
        // The open call's result is not used, so the box is looked up by its UI id before the menu
        // is pressed or the 30 points are played on it.
        auto* box = MainUI::GetUI<SeasonalEventBoxUI>(UI::SeasonalEventBoxUI);
        if (box && name == "events-seasonal-menu") box->OnClickRewardMenu();
        if (box && name == "events-seasonal-gain") box->OnPlayAddPoint(30);
        return true;
    }
    if (name == "events-slot-card") {
        // The shipped slot has no card prize: a sample one, the scout card, joins its strip.
        if (SlotListTBL::SlotList* prizes = SlotListTBL::GetListData(4))
            prizes->lstData.push_back({4, 9, 300001, 1, 100, 920020, SlotType::Rare});
        // The extra prize was pushed into the loaded table's own list, so it stays there for the
        // rest of the process. It has to be in place before the box is opened to appear in the
        // strip.
        EventSlotInfo* slot = Slot();
        main->OnOpenSlotEventBox(slot);
        return slot != nullptr;
    }
    if (name == "events-slot" || name == "events-slot-spin" || name == "events-slot-reward") {
        EventSlotInfo* slot = Slot();
        main->OnOpenSlotEventBox(slot);
        if (name == "events-slot-spin") EffectSlotEventAniUI::Open(slot, 0);
        if (name == "events-slot-reward") SlotRewardBoxUI::Open(100005, false);
        return slot != nullptr;
    }
    return false;
}
