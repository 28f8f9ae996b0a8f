#include "ui/UnitLoopScrollUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "engine/templates/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "ui/LoopScrollRect.h"
#include "ui/UnitLoopScrollItem.h"
#include "ui/UnitScrollRectUI.h"

namespace Unit {

std::vector<UnitLoopScrollItem*> UnitLoopScrollUI::Apply(int count, bool dragLock) {
    deltaTime = 0.0f;
    std::vector<UnitLoopScrollItem*> items;
    if (unitScroll) {
        if (!mInit) unitScroll->Init();
        unitScroll->RemoveAll();
        unitScroll->SetEnable(true);
        for (int i = 0; i < count; ++i) {
            auto* item = unitScroll->AddItem<UnitLoopScrollItem>();
            if (!item) continue;
            items.push_back(item);
            item->Apply(i);
        }
        if (count <= 1) unitScroll->SetEnable(false);
    } else if (uiLoopScroll && uiLoopScroll->content()) {
        engine::RectTransform* content = uiLoopScroll->content();
        for (int i = 0; i < content->childCount(); ++i) {
            auto* item = content->GetChild(i)->gameObject()->GetComponent<UnitLoopScrollItem>();
            if (!item) continue;
            items.push_back(item);
            item->Apply(i);
        }
    }
    if (uiLoopScroll) {
        uiLoopScroll->Initialize();
        uiLoopScroll->onDragBegin().RemoveAllListeners();
        uiLoopScroll->onDragBegin() += [this] { OnBeginDrag(); };
        uiLoopScroll->onDragEnd() += [this] { OnEndDrag(); };
        uiLoopScroll->dragLock = dragLock;
        uiLoopScroll->UpdateItem();
    }
    int start = 0;
    if (uiSnap) {
        uiSnap->onPageChanged.RemoveAllListeners();
        uiSnap->onPageChanging.RemoveAllListeners();
        uiSnap->onPageChanged += [this](int page) { OnChangedPage(page); };
        uiSnap->onPageChanging += [this](int page) { OnChangeingPage(page); };
        start = std::max(GetCenterIndex(uiSnap->startPage), 0);
        uiSnap->ResetPage();
        if (uiLoopScroll && uiLoopScroll->content()) uiLoopScroll->content()->SetAnchoredPosition({0, 0});
    }
    mInit = true;
    onChangingItem.Invoke(start);
    onChangeItem.Invoke(start);
    return items;
}

void UnitLoopScrollUI::SetupItem(const std::vector<UnitLoopScrollItem*>& items) {
    engine::RectTransform* content = uiLoopScroll ? uiLoopScroll->content() : nullptr;
    if (!content) return;
    for (engine::GameObject* child : content->gameObject()->childObjects()) {
        child->SetActive(false);
        engine::GameObject::Destroy(child);
    }
    for (UnitLoopScrollItem* item : items) {
        if (item) engine::Template::Clone(item->gameObject(), content);
    }
    content->SetAnchoredPosition({0, 0});
    engine::Canvas::ForceUpdateCanvases();
}

int UnitLoopScrollUI::GetCenterIndex(int page) {
    engine::RectTransform* content = uiLoopScroll ? uiLoopScroll->content() : nullptr;
    if (!content || page < 0 || page >= content->childCount()) return -1;
    engine::GameObject* child = content->GetChild(page)->gameObject();
    auto* item = child->GetComponent<UnitLoopScrollItem>();
    if (!item) return -1;
    centerObject_ = child;
    return item->scrollIndex;
}

void UnitLoopScrollUI::ChangePage(int page, bool immediate) {
    if (uiSnap) uiSnap->ChangePage(page, immediate);
}

void UnitLoopScrollUI::ResetPage() {
    if (uiSnap) uiSnap->ResetPage();
}

// Only the last page needs a page recycled behind it; recycling the shown first page would move
// it out of the view and the snap would skip a page.
void UnitLoopScrollUI::NextScreen() {
    if (!uiLoopScroll || !uiLoopScroll->content() || uiLoopScroll->content()->childCount() <= 1) return;
    if (!uiSnap || uiSnap->currentPage() >= uiSnap->pageCount() - 1) uiLoopScroll->ForceUpdateNextItem();
    if (uiSnap) uiSnap->NextScreen();
}

void UnitLoopScrollUI::OnChangeingPage(int page) {
    int index = GetCenterIndex(page);
    if (index >= 0) onChangingItem.Invoke(index);
}

void UnitLoopScrollUI::OnChangedPage(int page) {
    int index = GetCenterIndex(page);
    if (index >= 0) onChangeItem.Invoke(index);
}

void UnitLoopScrollUI::OnBeginDrag() {
    deltaTime = 0.0f;
    isStop = true;
}

void UnitLoopScrollUI::OnEndDrag() {
    deltaTime = 0.0f;
    isStop = false;
}

void UnitLoopScrollUI::Update() {
    if (!isAnimation || isStop) return;
    deltaTime += engine::Time::deltaTime();
    if (deltaTime < animationTime) return;
    deltaTime = 0.0f;
    NextScreen();
}

void UnitLoopScrollUI::Fields(engine::FieldVisitor& v) {
    v.Ref("unitScroll", unitScroll);
    v.Ref("uiLoopScroll", uiLoopScroll);
    v.Ref("uiSnap", uiSnap);
    v.Field("isAnimation", isAnimation);
    v.Field("animationTime", animationTime);
    v.Field("onChangingItem", onChangingItem);
    v.Field("onChangeItem", onChangeItem);
}

}  // namespace Unit
