#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBase.h"
#include "ui/UIResc.h"

namespace engine {
class ScrollRect;
}  // namespace engine
class GameObjectPool;

namespace Unit {

// Fills a scroll view's content with copies of an item template taken from an object pool on
// this panel's object, finds and removes them (back to the pool), and answers whether a
// horizontal list is scrolled to its start or end.
class UnitScrollRectUI : public UIBase, public engine::Authored {
  public:
    engine::ScrollRect* ScrollRectObject() const { return scrollRectObject.get(); }
    void SetScrollRectObject(engine::ScrollRect* s) { scrollRectObject = s; }
    engine::GameObject* itemObject() const { return itemTemplate.get(); }
    engine::RectTransform* content() const;
    bool isValid() const;
    int count() const { return static_cast<int>(list.size()); }

    void Init() override { MakeObjectPool(10, 5); }
    // Finds the template (by templateID, then itemResc; logged "[SCROLLRECT] Not Found ItemUI
    // !!!!!!" when there is none) and makes the pool once.
    void MakeObjectPool(int initCnt, int stepCnt);
    // A new item under the content, or null.
    engine::GameObject* AddItem();
    template <typename T>
    T* AddItem() {
        engine::GameObject* item = AddItem();
        return item ? item->GetComponent<T>() : nullptr;
    }
    engine::GameObject* FindItem(int idx) const;
    template <typename T>
    T* FindItem(int idx) const {
        engine::GameObject* item = FindItem(idx);
        return item ? item->GetComponent<T>() : nullptr;
    }
    void RemoveItem(int idx);
    template <typename T>
    void RemoveItem(T* component);
    void DestroyItem(engine::Transform* child);
    void RemoveAll();
    void SetEnable(bool bEnable);
    void ResetPosition();
    // The content's layout is rebuilt after this frame's updates.
    void Reposition();
    bool IsStartPosition() const;
    bool IsEndPosition() const;

    int templateID = 0;
    UIResc itemResc;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void LateUpdate() override;

  private:
    bool isHorizontal() const;
    float templateWidth() const;

    engine::Handle<engine::ScrollRect> scrollRectObject;
    engine::Handle<engine::GameObject> itemTemplate;
    engine::Handle<GameObjectPool> goPool;
    std::vector<engine::Handle<engine::GameObject>> list;
    bool isReposition = false;
};

template <typename T>
void UnitScrollRectUI::RemoveItem(T* component) {
    if (!isValid() || !component) return;
    for (engine::GameObject* child : content()->gameObject()->childObjects()) {
        if (child->GetComponent<T>() == component) {
            DestroyItem(child->transform());
            return;
        }
    }
}

}  // namespace Unit
