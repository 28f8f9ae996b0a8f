#include "ui/UnitScrollRectUI.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/GameObjectPool.h"

namespace Unit {

engine::RectTransform* UnitScrollRectUI::content() const {
    return scrollRectObject ? scrollRectObject->content() : nullptr;
}

bool UnitScrollRectUI::isValid() const { return goPool && content() && itemTemplate; }

bool UnitScrollRectUI::isHorizontal() const { return scrollRectObject && scrollRectObject->horizontal; }

void UnitScrollRectUI::MakeObjectPool(int initCnt, int stepCnt) {
    if (!itemTemplate) {
        if (templateID > 0) itemResc = UIResc(templateID);
        itemTemplate = itemResc.isValid() ? itemResc.GetObject() : nullptr;
        if (!itemTemplate) {
            engine::Log::Error("[SCROLLRECT] Not Found ItemUI !!!!!!");
            return;
        }
    }
    if (!goPool) goPool = GameObjectPool::MakeComponent(gameObject(), itemTemplate.get(), initCnt, stepCnt);
    list.reserve(static_cast<size_t>(std::max(initCnt, 0)));
}

engine::GameObject* UnitScrollRectUI::AddItem() {
    if (!isValid()) MakeObjectPool(10, 5);
    if (!isValid()) return nullptr;
    engine::GameObject* item = goPool->AddChild(content()->gameObject());
    if (!item) return nullptr;
    item->transform()->SetParent(content(), false);
    item->SetLayer(gameObject()->layer());
    list.emplace_back(item);
    return item;
}

engine::GameObject* UnitScrollRectUI::FindItem(int idx) const {
    if (!isValid() || idx < 0 || idx >= content()->childCount()) return nullptr;
    return content()->GetChild(idx)->gameObject();
}

void UnitScrollRectUI::RemoveItem(int idx) {
    if (!isValid() || idx < 0 || idx >= content()->childCount()) return;
    DestroyItem(content()->GetChild(idx));
}

void UnitScrollRectUI::DestroyItem(engine::Transform* child) {
    if (!isValid() || !child) return;
    engine::GameObject* go = child->gameObject();
    std::erase_if(list, [go](const engine::Handle<engine::GameObject>& h) { return h.get() == go; });
    goPool->Push(go);
}

void UnitScrollRectUI::RemoveAll() {
    if (!isValid()) return;
    while (content()->childCount() > 0) DestroyItem(content()->GetChild(0));
}

void UnitScrollRectUI::SetEnable(bool bEnable) {
    if (scrollRectObject) scrollRectObject->SetEnabled(bEnable);
}

void UnitScrollRectUI::ResetPosition() {
    if (!isValid()) return;
    engine::Vector2 p = content()->anchoredPosition();
    content()->SetAnchoredPosition(isHorizontal() ? engine::Vector2{0, p.y} : engine::Vector2{p.x, 0});
}

void UnitScrollRectUI::Reposition() {
    if (isValid()) isReposition = true;
}

void UnitScrollRectUI::LateUpdate() {
    if (!isReposition) return;
    isReposition = false;
    if (content()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content());
}

float UnitScrollRectUI::templateWidth() const {
    auto* rt = itemTemplate ? dynamic_cast<engine::RectTransform*>(itemTemplate->transform()) : nullptr;
    return rt ? rt->rect().width : 0.0f;
}

bool UnitScrollRectUI::IsStartPosition() const {
    if (!isValid() || !isHorizontal()) return false;
    return content()->anchoredPosition().x >= -(templateWidth() / 2.0f);
}

bool UnitScrollRectUI::IsEndPosition() const {
    if (!isValid() || !isHorizontal()) return false;
    auto* view = dynamic_cast<engine::RectTransform*>(scrollRectObject->transform());
    float viewWidth = view ? view->rect().width : 0.0f;
    return content()->anchoredPosition().x <= viewWidth - content()->rect().width + templateWidth() / 2.0f;
}

void UnitScrollRectUI::Fields(engine::FieldVisitor& v) {
    v.Ref("scrollRect", scrollRectObject);
    v.Ref("itemTemplate", itemTemplate);
    v.Field("templateID", templateID);
    v.Record("itemResc", [this](engine::FieldVisitor& r) {
        r.Field("contents", itemResc.uiContents);
        r.Field("path", itemResc.uiPath);
        r.Field("name", itemResc.uiName);
    });
}

}  // namespace Unit
