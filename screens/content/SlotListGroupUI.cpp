/*
 * Builds the strip of prize cells for an event and scrolls it. Apply replaces the old cells with
 * one per row of the event's slot list, each with its won count, and Update moves their common
 * parent, goRoot, a little each frame.
 */
#include "screens/content/SlotListGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AssetLoader.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/SlotItemUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"

void SlotListGroupUI::Apply(const EventSlotInfo* info) {
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/SlotEvent", "E_SLOT_BG_002"))
        UIUtil::SetTexture(texture_BG.get(), std::move(texture), false);
    // The old cells go before the checks below, so a null info or missing slot list leaves an
    // empty strip, not stale prizes.
    for (auto& item : lstItem)
        if (SlotItemUI* i = item.get()) engine::GameObject::Destroy(i->gameObject());
    lstItem.clear();
    engine::GameObject* root = goRoot.get();
    if (!info || !info->slotList || !root) return;
    for (const SlotListData& row : info->slotList->lstData) {
        auto* item = UIBase::MakeUI<SlotItemUI>(root->transform(), UIResc("SlotEvent", "SlotItemUI"), true);
        if (!item) continue;
        item->Apply(row);
        // Won counts are keyed by event and slot number together; a prize with no record counts as
        // 0, which hides its won group.
        const EventSlotItemBase* have = info->haveSlotItem.Find(info->eventTID(), row.slotNum);
        item->SetHaveItem(have ? have->itemCount : 0);
        lstItem.emplace_back(item);
    }
}

void SlotListGroupUI::Update() {
    engine::GameObject* root = goRoot.get();
    auto* rect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Vector2 pos = rect->anchoredPosition();
    // The step is per frame and not scaled by elapsed time. With a height of 400 the position
    // reaches -400 after 800 frames, and the next frame's -400.5 sends it back to 0.
    pos.y -= kScrollStep;
    // The strip runs round: once a whole strip has gone by it starts over.
    if (-pos.y > rect->sizeDelta().y && rect->sizeDelta().y > 0) pos.y = 0;
    rect->SetAnchoredPosition(pos);
}

void SlotListGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("texture_BG", texture_BG);
    v.Ref("goRoot", goRoot);
}
