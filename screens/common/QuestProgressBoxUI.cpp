/*
 * Shows queued quest gains one after another in an overlay box. Apply appends to the queue and
 * calls Exec only when idle; Exec sets up the front gain and starts the show animation,
 * OnCompleteDown starts the gauge, Update fills it, OnCompleteGague schedules the hold, and
 * OnHoldEnd removes the gain and calls Exec again. The gain on show stays at the front of the
 * queue until its hold ends.
 */
#include "screens/common/QuestProgressBoxUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "tables/EventQuestTBL.h"
#include "tables/QuestTBL.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// The title's string id of the gain's quest, 0 when it has none.
int QuestName(const QuestProgress& p) {
    if (p.questType == QuestProgress::QuestNormal) {
        const QuestTBL::QuestData* row = QuestTBL::GetData(p.questID);
        return row ? row->questName : 0;
    }
    if (p.questType == QuestProgress::QuestEvent) {
        const auto* row = EventQuestTBL::GetData(p.questID);
        return row ? row->questName : 0;
    }
    return 0;
}

}  // namespace

QuestProgressBoxUI* QuestProgressBoxUI::Open(const std::vector<QuestProgress>& list) {
    auto* box = MainUI::ActiveUI<QuestProgressBoxUI>(eUIRootType::Overlay, UI::QuestProgressBoxUI,
                                                     UIResc("Common/QuestProgressBoxUI"), 940, true, false);
    if (box) box->Apply(list);
    return box;
}

void QuestProgressBoxUI::Awake() {
    RegisterMethod("OnCompleteDown", [this] { OnCompleteDown(); });
    // OnCompleteGague invokes this by its string, so the two spellings must match.
    RegisterMethod("OnHoldEnd", [this] { OnHoldEnd(); });
}

void QuestProgressBoxUI::Apply(const std::vector<QuestProgress>& entries) {
    UIUtil::SetText(label_Title.get(), 911068);
    list.insert(list.end(), entries.begin(), entries.end());
    // While a gain is on show, new ones just wait in the queue; calling Exec here would start the
    // front one over.
    if (!isProgressing) Exec();
}

void QuestProgressBoxUI::Exec() {
    while (!list.empty()) {
        const QuestProgress& next = list.front();
        const int name = QuestName(next);
        if (name > 0) break;
        // The reference points into the deque, so the log has to read it before pop_front.
        engine::Log::Warning("[QUEST] progress of quest {0} (kind {1}) has no title: not shown", next.questID,
                             next.questType);
        list.pop_front();
    }
    if (list.empty()) {
        isProgressing = false;
        SetActive(false);
        return;
    }
    isProgressing = true;
    SetActive(true);
    quest = list.front();
    bProgress = false;
    UIUtil::SetImageWithAtlas(sprite_Bar.get(), "GAUGE_Z_ICON_M");
    // A quest without a positive maximum shows a full bar, which also avoids dividing by zero.
    ShowCount(quest.questMax > 0 ? static_cast<float>(quest.questPrev) / quest.questMax : 1.0f,
              quest.questPrev);
    UIUtil::SetText(label_QuestTitle.get(),
                    Manage::Utility::GetStringFormat(QuestName(quest), quest.questMax));
    // Without an animation there is no end of it to wait for, so the gauge starts at once.
    if (engine::TweenAnimation* show = dOTween.get())
        show->Restart();
    else
        OnCompleteDown();
}

void QuestProgressBoxUI::ShowCount(float rate, int count) {
    // Only the bar is clamped, not the count: 12 of 10 fills the bar and still passes 12 to the
    // label.
    if (engine::Slider* slider = slider_Bar.get())
        slider->SetValueWithoutNotify(std::clamp(rate, 0.0f, 1.0f));
    UIUtil::SetTextFormat(label_Count.get(), 911067, count, quest.questMax);
}

void QuestProgressBoxUI::OnCompleteDown() {
    fTime = 0.0f;
    bProgress = true;
}

void QuestProgressBoxUI::Update() {
    if (!bProgress) return;
    fTime += engine::Time::deltaTime();
    const float r = std::min(fTime * fGaugeTime, 1.0f);
    // With 3 before and a gain of 4, r at 0.5 gives 5. The cast below drops fractions, so the
    // count climbs in whole numbers.
    const float value = static_cast<float>(quest.questPrev) + r * static_cast<float>(quest.questPlus);
    ShowCount(quest.questMax > 0 ? value / static_cast<float>(quest.questMax) : 1.0f,
              static_cast<int>(value));
    if (fTime >= fGaugeTime) OnCompleteGague();
}

void QuestProgressBoxUI::OnCompleteGague() {
    bProgress = false;
    if (quest.questCurrent >= quest.questMax) UIUtil::SetImageWithAtlas(sprite_Bar.get(), "GAUGE_F_ICON_M");
    // The closing count is the reported questCurrent, not the sum Update worked out, so the label
    // ends on the reported total even if the two differ.
    UIUtil::SetTextFormat(label_Count.get(), 911067, quest.questCurrent, quest.questMax);
    Invoke("OnHoldEnd", kHoldSeconds);
}

void QuestProgressBoxUI::OnHoldEnd() {
    if (!list.empty()) list.pop_front();
    Exec();
}

void QuestProgressBoxUI::Close() {
    isProgressing = false;
    bProgress = false;
    // Drops a pending OnHoldEnd, which would otherwise remove a gain and could open the box again
    // through Exec.
    CancelInvoke();
    SetActive(false);
}

void QuestProgressBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("dOTween", dOTween);
    v.Ref("sprite_Bar", sprite_Bar);
    v.Ref("slider_Bar", slider_Bar);
    v.Ref("label_Count", label_Count);
    v.Ref("label_QuestTitle", label_QuestTitle);
    v.Ref("label_Title", label_Title);
}
