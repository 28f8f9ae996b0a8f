/*
 * Fills two prize reels from an event's prize list and holds the panel open until its time has
 * run. Open brings up the panel and hands over to Apply, which stamps the start time, lays out the
 * prizes through ReelIndex and picks the flash. OnClose measures against that stamp, then passes
 * the item key stored by Apply to the item box, whose callback ends in onSlotBoxOpenFinish.
 */
#include "screens/content/EffectSlotEventAniUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RawImage.h"
#include "foundation/AssetLoader.h"
#include "model/ItemManager.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/SlotEventBoxUI.h"
#include "screens/content/SlotItemUI.h"
#include "ui/MainUIMake.h"
#include "ui/UIUtil.h"

EffectSlotEventAniUI* EffectSlotEventAniUI::Open(EventSlotInfo* info, int itemOpenKey) {
    auto* panel =
        MainUI::ActiveUI<EffectSlotEventAniUI>(eUIRootType::Overlay, UI::EffectSlotEventAniUI,
                                               UIResc("SlotEvent", "EffectSlotEventAniUI"), 920, true, false);
    if (panel) panel->Apply(info, itemOpenKey);
    return panel;
}

void EffectSlotEventAniUI::Awake() {
    RegisterMethod("OnClose", [this] { OnClose(); });
}

// Needs n above 0. With n = 8 and k = 3, position 8 gives (8 + 3 - 9 + 8) % 8 = 2, the third
// prize. With n = 3 and k = 1, position 0 gives -5 % 3 = -2 in C++, which the last line lifts to
// 1.
int EffectSlotEventAniUI::ReelIndex(int n, int k, int i) {
    const int at = (n + k - (kRewardPosition + 1) + i) % n;
    return at < 0 ? at + n : at;
}

void EffectSlotEventAniUI::Apply(EventSlotInfo* info, int openKey) {
    startTime = engine::Time::realtimeSinceStartup();
    closeTime = kCloseTime;
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/SlotEvent", "E_SLOT_BG_002"))
        UIUtil::SetTexture(texture_BG.get(), std::move(texture), false);
    // Cleared before the early returns, so a reused panel does not keep the prize lists of an
    // earlier spin.
    lstItemA.clear();
    lstItemB.clear();
    if (!info) return;
    eventUID = info->eventUID;
    itemOpenKey = openKey;
    const std::vector<SlotListData>* prizes = info->slotList ? &info->slotList->lstData : nullptr;
    const int n = prizes ? static_cast<int>(prizes->size()) : 0;
    const int k = info->slotItemIndex;
    engine::Log::Error("loopCount : {0}, startIndex : {1}, slotUtemIndex : {2}", kReels * kItemsPerReel,
                       n + k - (kRewardPosition + 1), k);
    // Must come before the loop, as ReelIndex divides by n.
    if (n == 0) return;
    // Positions 10 to 19 go on into reel B, and a list shorter than 20 prizes repeats.
    for (int i = 0; i < kReels * kItemsPerReel; ++i)
        (i < kItemsPerReel ? lstItemA : lstItemB)
            .push_back((*prizes)[static_cast<std::size_t>(ReelIndex(n, k, i))]);
    auto fill = [&](std::vector<engine::Handle<SlotItemUI>>& reel, const std::vector<SlotListData>& items) {
        for (std::size_t j = 0; j < reel.size() && j < items.size(); ++j) {
            SlotItemUI* item = reel[j].get();
            if (!item) continue;
            item->Apply(items[j]);
            const EventSlotItemBase* have = info->haveSlotItem.Find(info->eventTID(), items[j].slotNum);
            item->SetHaveItem(have ? have->itemCount : 0);
        }
    };
    fill(arrayItem_A, lstItemA);
    fill(arrayItem_B, lstItemB);
    // Reel A holds ten entries by now, so position 8 exists; a type that is neither of the two
    // turns both flashes off.
    const SlotType won = lstItemA[kRewardPosition].type;
    UIUtil::SetActive(fx_Normal.get(), won == SlotType::Normal);
    UIUtil::SetActive(fx_Special.get(), won == SlotType::Rare);
}

bool EffectSlotEventAniUI::IsCloseTime() const {
    return engine::Time::realtimeSinceStartup() - startTime >= closeTime;
}

void EffectSlotEventAniUI::OnClose() {
    if (!IsCloseTime()) return;
    SetActive(false);
    SlotEventBoxUI::Close();
    // The callback holds a handle, not the bare pointer, because the panel may be gone when it
    // runs.
    ItemManager::Inst().UpdateExecItemOpen(itemOpenKey, [self = engine::Handle<EffectSlotEventAniUI>(this)] {
        if (EffectSlotEventAniUI* p = self.get()) p->ReOpen();
    });
}

void EffectSlotEventAniUI::ReOpen() {
    if (onSlotBoxOpenFinish) onSlotBoxOpenFinish();
}

void EffectSlotEventAniUI::Fields(engine::FieldVisitor& v) {
    v.Ref("texture_BG", texture_BG);
    auto item = [](engine::FieldVisitor& e, engine::Handle<SlotItemUI>& o) { e.Ref("object", o); };
    v.List("arrayItem_A", arrayItem_A, item);
    v.List("arrayItem_B", arrayItem_B, item);
    v.Ref("fx_Normal", fx_Normal);
    v.Ref("fx_Special", fx_Special);
}
