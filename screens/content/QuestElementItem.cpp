/*
 * Draws one quest row in one of three modes, chosen by which of ApplyTime, ApplyNormal or
 * ApplyNone the box calls. Each of them first cancels the pending tick, because rows are reused
 * and an old tick would draw over the new mode. Rows with a timer then call their own update
 * method once a second and compare the quest's open state with bOpen, the state when the row was
 * applied. When the two differ, the row reports it through StateChanged and stops ticking, leaving
 * the box to bring new data.
 */
#include "screens/content/QuestElementItem.h"

#include <algorithm>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "model/Utility.h"
#include "screens/content/QuestRescUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void QuestElementItem::Awake() {
    RegisterMethod("OnClickRefresh", [this] { OnClickRefresh(); });
    RegisterMethod("UpdateTimeQuest", [this] { UpdateTimeQuest(); });
    RegisterMethod("UpdateWaitingQuest", [this] { UpdateWaitingQuest(); });
}

void QuestElementItem::Init() {
    UIUtil::SetText(lable_None.get(), 911059);
    UIUtil::SetText(lable_Waiting.get(), 911060);
    UIUtil::SetText(lable_QuestStateIng.get(), 911061);
    UIUtil::SetText(lable_QuestStateReward.get(), 911063);
    UIUtil::SetText(lable_QuestStateWait.get(), 911062);
}

void QuestElementItem::Clear() {
    CancelInvoke();
    // The callbacks belong to the box's current fill, so an idle row must not keep them.
    onStateChange = nullptr;
    onRefreshQuest = nullptr;
    onReward = nullptr;
    UIBase::Clear();
}

void QuestElementItem::UpdateQuestState(QuestState state) {
    // Shows the one object whose index equals the state; eMax matches no index and hides all
    // three.
    for (std::size_t i = 0; i < goQuestState.size(); ++i)
        UIUtil::SetActive(goQuestState[i].get(), static_cast<int>(i) == static_cast<int>(state));
}

void QuestElementItem::SetState(QState state) {
    for (auto& go : goState) UIUtil::SetActive(go.get(), false);
    UIUtil::SetActive(goState[static_cast<int>(state)].get(), true);
}

void QuestElementItem::SetIcon() {
    Zelt::UI::UITexture* icon = txt_QuestIcon.get();
    if (!icon || !questInfo_.questData) return;
    if (auto texture =
            AssetLoader::LoadAsset<engine::Texture>("Texture/Quest", questInfo_.questData->questIcon))
        icon->SetTexture(std::move(texture));
}

void QuestElementItem::SetGauge(float rate, bool full, const char* sizeSuffix) {
    UIUtil::SetActive(goGauge.get(), true);
    // The rate may lie outside 0 to 1, for instance when progress passes the target, so it is
    // clamped here. The value is set without notifying the slider's listeners.
    if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(std::clamp(rate, 0.0f, 1.0f));
    // The suffix completes the sprite name: "S" gives GAUGE_F_ICON_S for a full gauge and
    // GAUGE_Z_ICON_S otherwise.
    UIUtil::SetImageWithAtlas(sprite_Bar.get(),
                              std::string(full ? "GAUGE_F_ICON_" : "GAUGE_Z_ICON_") + sizeSuffix);
}

void QuestElementItem::ApplyTime(const QuestInfo::Quest& quest, bool isWaiting) {
    CancelInvoke();
    questInfo_ = quest;
    bWaiting = isWaiting;
    // The baseline for the later ticks. It must be set before UpdateTimeQuest runs below, which
    // compares against it.
    bOpen = quest.isOpen();
    UIUtil::SetActive(btn_Refresh.get(), false);
    UIUtil::SetActive(goGauge.get(), false);
    UIUtil::SetActive(go_NotiIcon.get(), quest.currentValue >= quest.maxValue);
    for (auto& go : goState) UIUtil::SetActive(go.get(), false);
    UpdateQuestState(QuestState::eProgress);
    SetIcon();
    ApplyItems(bOpen);
    UpdateTimeQuest();
}

void QuestElementItem::UpdateTimeQuest() {
    UIUtil::SetActive(lable_QuestTitle.get(), !bWaiting);
    // A waiting row schedules no tick; it stays as it is until the box applies it again.
    if (bWaiting) {
        SetState(QState::eWaiting);
        if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(0.0f);
        return;
    }
    const bool open = questInfo_.isOpen();
    if (open)
        UIUtil::SetText(lable_QuestTitle.get(), 911066);
    else
        UIUtil::SetTextFormat(lable_QuestTitle.get(), 911065, Manage::Utility::ToTime(questInfo_.timerQuest));
    SetState(open ? QState::eReward : QState::eIng);
    // A wait of no length is over.
    const double left = std::max(0.0, questInfo_.timerQuest.totalSeconds());
    // For a time quest maxValue is used as the length of the wait in seconds. With 600 and 150
    // seconds left, the rate is (600 - 150) / 600 = 0.75.
    const float rate = questInfo_.maxValue > 0
                           ? static_cast<float>((questInfo_.maxValue - left) / questInfo_.maxValue)
                           : 1.0f;
    SetGauge(open ? 1.0f : rate, open, "S");
    // Ticks on while nothing has changed, also for a quest that was already open when applied.
    if (open == bOpen)
        Invoke("UpdateTimeQuest", 1.0f);
    else
        StateChanged();
}

void QuestElementItem::ApplyNormal(const QuestInfo::Quest& quest, bool bRefresh) {
    CancelInvoke();
    questInfo_ = quest;
    bWaiting = false;
    UIUtil::SetActive(btn_Refresh.get(), bRefresh);
    UIUtil::SetActive(go_NotiIcon.get(), false);
    // A quest not yet available shows only its wait. The open branch below starts no tick, since
    // its count changes only when new data is applied.
    if (!quest.isOpen()) {
        UpdateQuestState(QuestState::eWaiting);
        bOpen = false;
        UpdateWaitingQuest();
        return;
    }
    bOpen = true;
    UpdateQuestState(QuestState::eProgress);
    const int name = quest.questData ? quest.questData->questName : 0;
    UIUtil::SetText(lable_QuestTitle.get(),
                    Manage::Utility::GetStringFormat(name, quest.maxValue) + "\n" +
                        Manage::Utility::GetStringFormat(911067, quest.currentValue, quest.maxValue));
    UIUtil::SetActive(lable_QuestTitle.get(), true);
    SetState(quest.isComplete() ? QState::eReward : QState::eIng);
    SetGauge(quest.rate(), !(quest.currentValue < quest.maxValue), "S");
    SetIcon();
    ApplyItems(quest.isComplete());
}

// Redraws the remaining time each second until the quest opens. ApplyNormal sets bOpen to false
// before the first call, so the first tick that finds the timer expired ends the loop.
void QuestElementItem::UpdateWaitingQuest() {
    UIUtil::SetTextFormat(lable_WaitTime.get(), 911064, Manage::Utility::ToTime(questInfo_.timerQuest));
    if (questInfo_.isOpen() == bOpen)
        Invoke("UpdateWaitingQuest", 1.0f);
    else
        StateChanged();
}

// Still stores the quest, so questInfo() matches the row's place, but draws none of its details.
void QuestElementItem::ApplyNone(const QuestInfo::Quest& quest) {
    CancelInvoke();
    questInfo_ = quest;
    UpdateQuestState(QuestState::eNone);
}

void QuestElementItem::StateChanged() {
    // Moved to a local first, because the callback may lead to Clear on this row, which would
    // otherwise destroy the function while it runs. The member is then nulled explicitly, as a
    // moved-from std::function has no specified content.
    std::function<void()> changed = std::move(onStateChange);
    onStateChange = nullptr;
    if (changed) changed();
}

void QuestElementItem::ApplyItems(bool isActive) {
    engine::GameObject* root = goReward.get();
    if (!root || !questInfo_.questData) return;
    // The icon is created once per row and reused for later quests, so the values and the click
    // handler below are set on each call.
    if (!uiReward.get())
        uiReward =
            UIBase::MakeUI<QuestRescUI>(root->transform(), UIResc("Common", "IconResc", "QuestRescUI"), true);
    QuestRescUI* icon = uiReward.get();
    if (!icon) return;
    icon->Apply(questInfo_.questData->rewardItemID, questInfo_.questData->rewardItemCount, isActive);
    // A reward that is not collectable gets no handler, so clicking it does nothing.
    icon->onClick = isActive ? std::function<void()>([this] { OnClickReward(); }) : nullptr;
}

void QuestElementItem::OnClickReward() {
    if (onReward) onReward(questInfo_.questUID);
}

void QuestElementItem::OnClickRefresh() {
    if (!onRefreshQuest) return;
    // The uid and the callback are copied, because the row may be cleared or given another quest
    // before the player answers the message box.
    const int uid = questInfo_.questUID;
    std::function<void(int)> refresh = onRefreshQuest;
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [refresh, uid](MsgID id) {
            // Any answer other than Cancel goes through with the exchange.
            if (id != MsgID::Cancel) refresh(uid);
        },
        911070, 911069, 900951, 900952);
}

void QuestElementItem::Fields(engine::FieldVisitor& v) {
    // The numbers follow the enum values: goQuestState by QuestState, goState by QState.
    // Reordering either enum would show the wrong object.
    v.Ref("goQuestState0", goQuestState[0]);
    v.Ref("goQuestState1", goQuestState[1]);
    v.Ref("goQuestState2", goQuestState[2]);
    v.Ref("goState0", goState[0]);
    v.Ref("goState1", goState[1]);
    v.Ref("goState2", goState[2]);
    v.Ref("lable_QuestTitle", lable_QuestTitle);
    v.Ref("lable_QuestStateIng", lable_QuestStateIng);
    v.Ref("lable_QuestStateReward", lable_QuestStateReward);
    v.Ref("lable_QuestStateWait", lable_QuestStateWait);
    v.Ref("goGauge", goGauge);
    v.Ref("slider", slider);
    v.Ref("sprite_Bar", sprite_Bar);
    v.Ref("txt_QuestIcon", txt_QuestIcon);
    v.Ref("btn_Refresh", btn_Refresh);
    v.Ref("goReward", goReward);
    v.Ref("lable_Waiting", lable_Waiting);
    v.Ref("lable_WaitTime", lable_WaitTime);
    v.Ref("lable_None", lable_None);
    v.Ref("go_NotiIcon", go_NotiIcon);
}
