/*
 * Shows the cards of one unlock event as pooled items and reports to the event when the box goes
 * away. Open activates the panel, then Apply keeps the event and lays out its cards. Closing,
 * shutting and destruction all end in FinishEvent, which empties the stored event, so each event
 * is finished at most once by the box.
 */
#include "screens/shop/items/OpenPlayerCardBoxUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "foundation/GameObjectPool.h"
#include "screens/shop/items/OpenCardEventData.h"
#include "screens/shop/items/OpenPlayerCardItemUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

OpenPlayerCardBoxUI* OpenPlayerCardBoxUI::Open(std::shared_ptr<OpenCardEventData> event) {
    auto* box = MainUI::ActiveUI<OpenPlayerCardBoxUI>(eUIRootType::Overlay, UI::OpenPlayerCardBoxUI,
                                                      UIResc("Common", "BoxUI/OpenPlayerCardBoxUI"), 930,
                                                      true, false);
    if (box) box->Apply(std::move(event));
    return box;
}

OpenPlayerCardBoxUI* OpenPlayerCardBoxUI::main() {
    return MainUI::GetUI<OpenPlayerCardBoxUI>(UI::OpenPlayerCardBoxUI);
}

void OpenPlayerCardBoxUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void OpenPlayerCardBoxUI::Init() {
    UIBase::Init();
    // The pool is made on the first Init and reused by later ones.
    if (!goPool) {
        engine::GameObject* templ = UIManager::LoadOBJ(UIResc("Common", "Item/OpenPlayerCardItemUI"));
        goPool = GameObjectPool::MakeComponent(gameObject(), templ, 5, 5);
    }
    lstItem.clear();
    UIUtil::SetText(label_OpenPlayer.get(), 906005);
    UIUtil::SetText(label_Touch.get(), 906006);
}

void OpenPlayerCardBoxUI::Clear() {
    lstItem.clear();
    UIBase::Clear();
}

bool OpenPlayerCardBoxUI::Shuts() {
    // Shutting the panel also goes through OnClose, so the event is finished on this path as well.
    UIBase::Shuts();
    OnClose();
    return true;
}

void OpenPlayerCardBoxUI::Apply(std::shared_ptr<OpenCardEventData> event) {
    openCardInfo = std::move(event);
    if (openCardInfo) SetListItem(openCardInfo->lstPB);
}

void OpenPlayerCardBoxUI::SetListItem(const std::vector<std::shared_ptr<PlayerBase>>& cards) {
    // Cards of the previous event leave the root before new ones are added, so the two sets do not
    // mix.
    ClearPool();
    GameObjectPool* pool = goPool.get();
    if (!pool) return;
    for (const std::shared_ptr<PlayerBase>& card : cards) {
        auto* item = pool->AddChild<OpenPlayerCardItemUI>(cardRoot.get());
        // A card for which the pool gives no item is skipped, so lstItem can be shorter than the
        // card list.
        if (!item) continue;
        item->Init();
        item->Apply(card);
        lstItem.emplace_back(item);
    }
}

void OpenPlayerCardBoxUI::ClearPool() {
    // The handles are dropped only when the pool reports that it removed the children.
    if (GameObjectPool* pool = goPool.get(); pool && pool->Remove(cardRoot.get())) lstItem.clear();
}

void OpenPlayerCardBoxUI::OnClose() {
    // Hiding comes first because finishing may reopen this box for the next event, which must stay
    // visible.
    SetActive(false);
    FinishEvent();
}

// Covers a box destroyed while still showing an event; after a normal close the event is already
// gone and nothing happens.
void OpenPlayerCardBoxUI::OnDestroy() { FinishEvent(); }

// The event is let go first, so a queue that shows the next card event here finds a fresh one.
void OpenPlayerCardBoxUI::FinishEvent() {
    std::shared_ptr<OpenCardEventData> event = std::move(openCardInfo);
    openCardInfo = nullptr;
    if (event) event->Finish();
}

void OpenPlayerCardBoxUI::Fields(engine::FieldVisitor& v) {
    v.Ref("cardRoot", cardRoot);
    v.Ref("label_OpenPlayer", label_OpenPlayer);
    v.Ref("label_Touch", label_Touch);
}
