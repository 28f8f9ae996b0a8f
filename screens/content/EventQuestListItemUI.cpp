/*
 * Draws one quest row with its reward icon, text, progress and marks. Apply copies the ids it
 * needs from the quest and decides whether the reward can be collected; a later click consults
 * that decision and reports the quest id through onClickRecvItem.
 */
#include "screens/content/EventQuestListItemUI.h"

#include <fmt/format.h>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "model/Utility.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventRescUI.h"
#include "tables/EventQuestTBL.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Goals and progress are whole numbers held as floats: shown without a decimal point.
std::string Plain(float value) { return fmt::format("{0}", static_cast<long long>(value)); }

}  // namespace

void EventQuestListItemUI::Awake() {
    RegisterMethod("OnClickRecvItem", [this] { OnClickRecvItem(); });
}

void EventQuestListItemUI::Apply(int at, const EventQuestRewardItemInfo& info) {
    index = at;
    itemTID = info.itemTID;
    itemCount = info.itemCount;
    eventQuestTID = info.eventQuestTID;
    // Applying again reuses the icon already made, so icons do not stack up.
    if (engine::GameObject* parent = goRewardItem.get(); parent && !rewardItemUI.get())
        rewardItemUI = UIBase::MakeUI<EventRescUI>(parent->transform(),
                                                   UIResc("Common", "IconResc", "EventRescUI"), true);
    if (EventRescUI* icon = rewardItemUI.get()) icon->Apply(itemTID, itemCount);
    // Cleared before the table lookup, so a row whose quest has no table entry cannot be
    // collected, even if an earlier Apply had allowed it.
    isEnableRecv = false;
    const EventQuestTBL::EventQuestData* quest = EventQuestTBL::GetData(eventQuestTID);
    if (!quest) return;
    // Collectable once the progress reaches the goal, also when it went past it.
    isEnableRecv = !info.isRecv && info.currValue >= info.maxValue;
    UIUtil::SetText(label_Desc.get(),
                    Manage::Utility::GetStringFormat(quest->questName, Plain(info.maxValue)));
    UIUtil::SetTextFormat(label_Progress.get(), 908016, Plain(info.currValue), Plain(info.maxValue));
    if (engine::Slider* bar = slider_Progress.get())
        bar->SetValueWithoutNotify(info.currValue > 0 && info.maxValue > 0 ? info.currValue / info.maxValue
                                                                           : 0.0f);
    // Goals up to 5 get one line per step: a goal of 3 shows three lines, while a goal of 8 hides
    // the whole group.
    const bool shortQuest = info.maxValue <= 5;
    UIUtil::SetActive(lineGroup.get(), shortQuest);
    if (shortQuest) SetLine(static_cast<int>(info.maxValue));
    SetStateUI(info.isRecv, isEnableRecv);
}

void EventQuestListItemUI::SetLine(int maxCount) {
    // Visits all lines, not just the first maxCount, so that those left on by a longer quest are
    // switched off.
    for (std::size_t i = 0; i < sprite_Line.size(); ++i)
        UIUtil::SetActive(sprite_Line[i].get(), static_cast<int>(i) < maxCount);
}

void EventQuestListItemUI::SetStateUI(bool isRecv, bool enableRecv) {
    UIUtil::SetActive(clearGroup.get(), isRecv);
    UIUtil::SetActive(newGroup.get(), enableRecv);
}

void EventQuestListItemUI::OnClickRecvItem() {
    // A click on an unfinished or already taken quest ends here and sends nothing.
    if (isEnableRecv && onClickRecvItem) onClickRecvItem(eventQuestTID);
}

void EventQuestListItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Desc", label_Desc);
    v.Ref("label_Progress", label_Progress);
    v.Ref("slider_Progress", slider_Progress);
    v.Ref("lineGroup", lineGroup);
    v.Ref("goRewardItem", goRewardItem);
    v.Ref("newGroup", newGroup);
    v.Ref("clearGroup", clearGroup);
    v.List("sprite_Line", sprite_Line,
           [](engine::FieldVisitor& e, engine::Handle<engine::GameObject>& o) { e.Ref("object", o); });
}
