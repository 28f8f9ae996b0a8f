/*
 * Shows the quests as pooled rows and turns clicks on them into server requests. Apply stores and
 * sorts the record, then Refresh hands back the rows in use and fills rows again from that record,
 * time quests first. The rows report back through callbacks that only send requests; new data
 * enters through Open or the static Refresh. While the exchange timer runs, the box checks it once
 * a second and rebuilds the rows when it expires. ReturnRows has to come before rows are taken
 * again, because it frees them and stops that check.
 */
#include "screens/content/QuestBoxUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/ItemManager.h"
#include "net/GProtocol.h"
#include "screens/content/QuestElementItem.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

QuestBoxUI* QuestBoxUI::Open(std::shared_ptr<QuestInfo> info) {
    auto* box = MainUI::ActiveUI<QuestBoxUI>(eUIRootType::Overlay, UI::QuestBoxUI,
                                             UIResc("Common/QuestBoxUI"), 910, true, false);
    if (box) box->Apply(std::move(info));
    return box;
}

QuestBoxUI* QuestBoxUI::Refresh(const QuestInfo::QuestRefresh& refresh) {
    auto* box = MainUI::GetUI<QuestBoxUI>(UI::QuestBoxUI);
    if (!box || !box->info_) return box;
    // Changes the shared record in place, so whoever else holds it sees the exchange too. The
    // lists are not sorted again, and the exchanged quest keeps its place.
    box->info_->ApplyRefresh(refresh);
    box->Refresh();
    return box;
}

QuestBoxUI* QuestBoxUI::OnReward(int itemBoxKey) {
    auto* box = MainUI::GetUI<QuestBoxUI>(UI::QuestBoxUI);
    if (box) box->Reward(itemBoxKey);
    return box;
}

void QuestBoxUI::Awake() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
    RegisterMethod("UpdateRefresh", [this] { UpdateRefresh(); });
}

void QuestBoxUI::Init() {
    UIUtil::SetText(label_Title.get(), 911058);
    UIUtil::SetText(label_TitleTime.get(), 911056);
    UIUtil::SetText(label_TitleQuest.get(), 911057);
    UIUtil::SetText(label_Stop.get(), 911073);
}

void QuestBoxUI::Clear() {
    ReturnRows();
    SetActive(false);
    UIBase::Clear();
}

void QuestBoxUI::Apply(std::shared_ptr<QuestInfo> record) {
    info_ = std::move(record);
    if (!info_) return;
    // Sorts inside the shared record, shortest wait first. Refresh depends on this order, since it
    // treats what follows the first unexpired quest as queued behind it.
    std::stable_sort(info_->timeQuest.begin(), info_->timeQuest.end(), QuestInfo::Compare);
    std::stable_sort(info_->normalQuest.begin(), info_->normalQuest.end(), QuestInfo::Compare);
    Refresh();
}

// Hands out an idle row, growing the pool by kPoolStep when none is left. If seven rows are wanted
// from an empty pool, the first call makes five and the sixth call five more, which leaves three
// idle. Returns null when no row could be made.
QuestElementItem* QuestBoxUI::TakeRow(engine::GameObject* parent) {
    auto idle =
        std::find_if(pool.begin(), pool.end(), [](const auto& row) { return row.get() && !row->isActive(); });
    if (idle == pool.end()) {
        engine::GameObject* poolRoot = goPool.get();
        if (!poolRoot) poolRoot = gameObject();
        for (int i = 0; i < kPoolStep; ++i)
            if (auto* row = UIBase::MakeUI<QuestElementItem>(poolRoot->transform(),
                                                             UIResc("Common", "QuestElementItem"), false))
                pool.emplace_back(row);
        // Searches again from the start, because emplace_back may have invalidated the earlier
        // iterator.
        idle = std::find_if(pool.begin(), pool.end(),
                            [](const auto& row) { return row.get() && !row->isActive(); });
        if (idle == pool.end()) return nullptr;
    }
    QuestElementItem* row = idle->get();
    if (parent) row->transform()->SetParent(parent->transform(), false);
    row->Init();
    // Being active is what marks a row as taken; without this the next call would hand out the
    // same row.
    row->SetActive(true);
    rows_.push_back(row);
    return row;
}

void QuestBoxUI::ReturnRows() {
    CancelInvoke();
    engine::GameObject* poolRoot = goPool.get();
    for (QuestElementItem* row : rows_) {
        // Clear drops the row's callbacks, which capture this box, and stops its timer before the
        // row goes idle.
        row->Clear();
        row->SetActive(false);
        if (poolRoot) row->transform()->SetParent(poolRoot->transform(), false);
    }
    rows_.clear();
}

void QuestBoxUI::Refresh() {
    ReturnRows();
    if (!info_) return;
    bool counting = false;
    for (int i = 0; i < static_cast<int>(info_->timeQuest.size()); ++i) {
        const QuestInfo::Quest* quest = info_->getTimeQuest(i);
        if (!quest) continue;
        QuestElementItem* row = TakeRow(goRootTime.get());
        if (!row) break;
        // Callbacks are set before the row is applied, because applying it can already report a
        // state change.
        row->onStateChange = [this] { ReLoad(); };
        row->onReward = [this](int uid) { RequestReward(uid); };
        if (quest->isOpen()) {
            row->ApplyTime(*quest, false);
        } else {
            // Only the first quest not yet run out counts down; the later ones wait behind it.
            row->ApplyTime(*quest, counting);
            // With waits of 0, 600 and 1200 seconds just started, the first row is collectable,
            // the second counts down and the third is shown as waiting.
            counting = true;
        }
    }
    const bool canRefresh = info_->timerRefresh.isExpire();
    bool waitingBefore = false;
    for (int i = 0; i < static_cast<int>(info_->normalQuest.size()); ++i) {
        const QuestInfo::Quest* quest = info_->getNormalQuest(i);
        if (!quest) continue;
        QuestElementItem* row = TakeRow(goRootQuest.get());
        if (!row) break;
        row->onStateChange = [this] { ReLoad(); };
        row->onRefreshQuest = [this](int uid) { RequestRefresh(uid); };
        row->onReward = [this](int uid) { RequestReward(uid); };
        // Only the first normal quest that is not yet open shows its wait; the ones after it get
        // the empty screen.
        if (waitingBefore)
            row->ApplyNone(*quest);
        else
            row->ApplyNormal(*quest, canRefresh && !quest->isComplete());
        if (!quest->isOpen()) waitingBefore = true;
    }
    // The exchange buttons were decided from canRefresh above, so the rows need a rebuild once the
    // timer expires.
    if (!canRefresh) Invoke("UpdateRefresh", 1.0f);
}

void QuestBoxUI::UpdateRefresh() {
    if (info_ && info_->timerRefresh.isExpire())
        Refresh();
    else
        Invoke("UpdateRefresh", 1.0f);
}

void QuestBoxUI::Reward(int boxKey) {
    SetActive(false);
    // The callback holds a handle instead of a bare pointer, so it does nothing if the box is gone
    // by the time the item box finishes.
    ItemManager::Inst().UpdateExecItemOpen(boxKey, [handle = engine::Handle<QuestBoxUI>(this)] {
        if (QuestBoxUI* box = handle.get()) box->OnRewardFinish();
    });
}

void QuestBoxUI::OnRewardFinish() {
    SetActive(true);
    MainTopUI::RefreshMoney();
    ReLoad();
}

void QuestBoxUI::ReLoad() { Net::GProtocol::OnSend_R_QUEST().Log(); }
void QuestBoxUI::RequestReward(int uid) { Net::GProtocol::OnSend_R_QUEST_REWARD(uid).Log(); }
void QuestBoxUI::RequestRefresh(int uid) { Net::GProtocol::OnSend_R_QUEST_REFRESH(uid).Log(); }

void QuestBoxUI::Close() {
    // Keeps the record and the pool, so only the rows in use and the pending check are given up.
    ReturnRows();
    SetActive(false);
}

void QuestBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Title", label_Title);
    v.Ref("label_TitleTime", label_TitleTime);
    v.Ref("label_TitleQuest", label_TitleQuest);
    v.Ref("label_Stop", label_Stop);
    v.Ref("goRootTime", goRootTime);
    v.Ref("goRootQuest", goRootQuest);
    v.Ref("goPool", goPool);
}
