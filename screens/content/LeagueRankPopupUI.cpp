/*
 * Shows a ranking in a recycling list and scrolls it by itself on request. Apply takes the rows
 * and builds the row objects; from then on the list reports through OnItemUpdate, which refills a
 * row object, records lstIndex and switches the up and down buttons. Those buttons start a
 * coroutine that runs AutoScrollStep once a frame. The step sizes its move by lstIndex and view,
 * so it relies on what OnItemUpdate last recorded. isManual is shared by all of them: once it is
 * true, the scrolling ends.
 */
#include "screens/content/LeagueRankPopupUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/content/LeagueRankItemUI.h"
#include "screens/content/LeagueRankSetInfo.h"
#include "ui/MainUIMake.h"
#include "ui/RecycleScrollRect.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

namespace {

// Holds a handle, not a pointer, because the popup can go away between two frames. It is looked up
// again after each wait, and a null result ends the routine.
engine::Routine AutoScrollRoutine(engine::Handle<LeagueRankPopupUI> popup) {
    for (;;) {
        co_await engine::NextFrame{};
        LeagueRankPopupUI* p = popup.get();
        if (!p || !p->AutoScrollStep()) co_return;
    }
}

}  // namespace

LeagueRankPopupUI* LeagueRankPopupUI::Open(std::shared_ptr<LeagueRankSetInfo> setInfo) {
    auto* popup = MainUI::ActiveUI<LeagueRankPopupUI>(
        eUIRootType::Overlay, UI::LeagueRankPopupUI, UIResc("League", "LeagueRankPopupUI"), 910, true, false);
    if (popup) popup->Apply(std::move(setInfo));
    return popup;
}

void LeagueRankPopupUI::Awake() {
    RegisterMethod("OnClikcPrevRank", [this] { OnClikcPrevRank(); });
    RegisterMethod("OnClickDown", [this] { OnClickDown(); });
    RegisterMethod("OnClickUp", [this] { OnClickUp(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void LeagueRankPopupUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Title.get(), 921001);
    UIUtil::SetText(label_Up.get(), 921005);
    UIUtil::SetText(label_Down.get(), 921006);
    UIUtil::SetActive(label_NonSeason.get(), false);
    if (Zelt::UI::RecycleScrollRect* list = scroll.get()) {
        list->onItemUpdated() +=
            [this](engine::RectTransform* item, int index) { OnItemUpdate(item, index); };
    }
}

int LeagueRankPopupUI::count() const { return info ? static_cast<int>(info->lstRanking.size()) : 0; }

// info is stored first because SetRankItem and SetPrevRanking both read it. view goes back to 10
// since SetRankItem may have cut it to the size of a shorter ranking. Both scroll buttons start
// hidden until OnItemUpdate turns them on.
void LeagueRankPopupUI::Apply(std::shared_ptr<LeagueRankSetInfo> setInfo) {
    info = std::move(setInfo);
    isManual = true;
    isDown = false;
    view = 10;
    lstIndex = 0;
    SetRankItem();
    SetPrevRanking();
    UIUtil::SetActive(btn_Up.get(), false);
    UIUtil::SetActive(btn_Down.get(), false);
    UIUtil::SetText(label_SeasonRank.get(), info && info->isPrev ? 921004 : 921003);
}

void LeagueRankPopupUI::SetRankItem() {
    lstRankItem.clear();
    Zelt::UI::RecycleScrollRect* list = scroll.get();
    engine::RectTransform* content = list ? list->content() : nullptr;
    if (!content) return;
    // Runs from the last child down, so taking one out does not shift those still to come. Each
    // old row leaves the content before it is destroyed, so none is left among the new ones.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = content->GetChild(i)->gameObject();
        child->transform()->SetParent(nullptr, false);
        engine::GameObject::Destroy(child);
    }
    content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    const int total = count();
    UIUtil::SetActive(content->gameObject(), total > 0);
    if (total == 0) return;
    // view becomes the number of row objects to build: with view at 10, a ranking of 7 rows gives
    // 7 and one of 25 keeps 10.
    if (view >= total || view <= 9) view = total;
    list->RecycleStart(view, total);
    for (int i = 0; i < view; ++i) {
        auto* row = UIBase::MakeUI<LeagueRankItemUI>(content, UIResc("League", "LeagueRankItemUI"), true);
        if (!row) return;
        row->Apply(info->lstRanking[i]);
        // The popup's onClickInfo is read at the click, so it may be assigned after the rows are
        // built.
        row->onClickInfo = [this](int userKey, std::uint8_t division) {
            if (onClickInfo) onClickInfo(userKey, division);
        };
        lstRankItem.emplace_back(row);
    }
}

void LeagueRankPopupUI::SetPrevRanking() {
    const bool any = count() > 0;
    UIUtil::SetActive(scrollGroup.get(), any);
    UIUtil::SetActive(label_NonSeason.get(), !any);
    if (!any) UIUtil::SetText(label_NonSeason.get(), info && info->isPrev ? 921007 : 921008);
}

void LeagueRankPopupUI::OnItemUpdate(engine::RectTransform* rtItem, int realIndex) {
    const int total = count();
    if (!rtItem || total == 0) return;
    // The remainder brings an index past the end back into the ranking: 26 of 25 rows gives 1. The
    // buttons go by realIndex itself, so row 0 hides up and row 24 hides down.
    lstIndex = realIndex % total;
    UIUtil::SetActive(btn_Down.get(), realIndex < total - 1);
    UIUtil::SetActive(btn_Up.get(), realIndex > 0);
    if (auto* row = rtItem->gameObject()->GetComponent<LeagueRankItemUI>())
        row->Apply(info->lstRanking[lstIndex]);
}

void LeagueRankPopupUI::OnClikcPrevRank() {
    // Sends 0 when the previous season is showing and 1 otherwise, also when there is no info.
    if (onClickPrevRank) onClickPrevRank(info && info->isPrev ? 0 : 1, 1);
}

// Measured on the first row object and taken as the height of all; 0 when there is none.
float LeagueRankPopupUI::RowHeight() {
    LeagueRankItemUI* row = lstRankItem.empty() ? nullptr : lstRankItem.front().get();
    return row ? row->rectTransform()->sizeDelta().y : 0.0f;
}

// Each step moves by whole row heights, so without rows or a height there is nothing to start.
// While isManual is false a coroutine is taken to be running already, and a click then only turns
// its direction.
void LeagueRankPopupUI::StartAutoScroll(bool down) {
    if (count() == 0 || RowHeight() <= 0.0f) return;
    const bool running = !isManual;
    isManual = false;
    isDown = down;
    if (!running) StartCoroutine(AutoScrollRoutine(engine::Handle<LeagueRankPopupUI>(this)));
}

bool LeagueRankPopupUI::AutoScrollStep() {
    Zelt::UI::RecycleScrollRect* list = scroll.get();
    engine::RectTransform* content = list ? list->content() : nullptr;
    // The drag is looked at before isManual, so it stops the scrolling in this same frame, before
    // the content is moved.
    if (list && list->isDrag()) OnStartScroll();
    if (isManual || !content) return false;
    const int total = count();
    engine::Vector2 p = content->anchoredPosition();
    if (isDown) {
        // Rows to move in this frame. With 100 rows and view 10, lstIndex 20 gives 9 and lstIndex
        // 95 gives the remaining 5. At the last index the step still moves one row and then ends.
        const int factor = total - lstIndex > view ? view - 1 : total - lstIndex;
        if (lstIndex >= total - 1) isManual = true;
        list->SetContentAnchoredPosition({p.x, p.y + RowHeight() * static_cast<float>(std::max(factor, 1))});
        return !isManual;
    }
    // Upwards the list stops with its first row at the top: the content never moves past it.
    const int factor = view < lstIndex ? view + 1 : lstIndex + 1;
    // With view 10, lstIndex 40 moves up 11 rows and lstIndex 4 moves 5. At a row height of 50 and
    // y of 120 the latter gives -130, which is raised to 0 when firstIndex is 0.
    float y = p.y - RowHeight() * static_cast<float>(factor);
    if (list->firstIndex == 0) y = std::max(0.0f, y);
    list->SetContentAnchoredPosition({p.x, y});
    // Both values are read again after the move, so the end is judged by where the list now
    // stands.
    if (list->firstIndex == 0 && content->anchoredPosition().y <= 0.0f) {
        content->SetAnchoredPosition({p.x, 0.0f});
        isManual = true;
    }
    return !isManual;
}

void LeagueRankPopupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("scroll", scroll);
    v.Ref("scrollGroup", scrollGroup);
    v.Ref("btn_Up", btn_Up);
    v.Ref("btn_Down", btn_Down);
    v.Ref("label_Title", label_Title);
    v.Ref("label_SeasonRank", label_SeasonRank);
    v.Ref("label_Up", label_Up);
    v.Ref("label_Down", label_Down);
    v.Ref("label_NonSeason", label_NonSeason);
}
