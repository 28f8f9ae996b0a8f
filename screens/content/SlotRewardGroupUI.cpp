/*
 * Draws the stack gauge and places a reward icon along it for each entry in the player's reward
 * list. Apply rebuilds the icons every time, giving each its entry, the current stack count and
 * the reward one step before it, from which the icon works out its own state. Clicks on an icon
 * travel back through this group's onClickItem.
 */
#include "screens/content/SlotRewardGroupUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/SlotRewardItemUI.h"
#include "ui/UIBaseMake.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void SlotRewardGroupUI::Apply(const EventSlotInfo* info) {
    for (auto& item : lstItem)
        if (SlotRewardItemUI* i = item.get()) engine::GameObject::Destroy(i->gameObject());
    lstItem.clear();
    if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/SlotEvent", "E_SLOT_BG_003"))
        UIUtil::SetTexture(texture_BG.get(), std::move(texture), false);
    // Returning only after the old icons are gone means a null info empties the track, while the
    // gauge and label keep their last values.
    if (!info) return;
    maxCount = info->rewardMaxCount;
    engine::Slider* gauge = uiSlider.get();
    // A track of no length stays empty rather than dividing by its length.
    if (gauge) {
        gauge->SetMaxValue(maxCount > 0 ? static_cast<float>(maxCount) : 1.0f);
        // Set without raising the slider's change event, as this is a display update and not
        // player input.
        gauge->SetValueWithoutNotify(maxCount > 0 ? static_cast<float>(info->myStackCount) : 0.0f);
    }
    engine::GameObject* root = goRoot.get();
    const auto* gaugeRect = gauge ? gauge->GetComponent<engine::RectTransform>() : nullptr;
    for (const EventSlotRewardBase& entry : info->myRewardList.lstData) {
        auto* icon = root ? UIBase::MakeUI<SlotRewardItemUI>(root->transform(),
                                                             UIResc("SlotEvent", "SlotRewardItemUI"), true)
                          : nullptr;
        if (!icon) continue;
        // The icon calls through the group, so onClickItem may be assigned after Apply and still
        // be used. The lambda holds a bare this, so icons must not outlive the group.
        icon->onClickItem = [this](int itemID, bool disabled) {
            if (onClickItem) onClickItem(itemID, disabled);
        };
        const EventSlotRewardBase* prev = nullptr;
        // The predecessor is found by step number, so the list need not be sorted. The first step
        // finds none and gets null.
        for (const EventSlotRewardBase& other : info->myRewardList.lstData)
            if (other.rewardData.step == entry.rewardData.step - 1) prev = &other;
        icon->Apply(entry, info->myStackCount, prev);
        if (auto* rect = icon->GetComponent<engine::RectTransform>(); rect && gaugeRect) {
            // Width per stack times the needed count, then shifted by half the width to start at
            // the left end of a centred gauge. With width 600, a maximum of 30 and a needed count
            // of 10, along is 200; a gauge at x 0 puts the icon at 200 - 300 = -100. The icon
            // keeps its own y.
            const float along = maxCount > 0 ? gaugeRect->sizeDelta().x / static_cast<float>(maxCount) *
                                                   static_cast<float>(entry.rewardData.stepCount)
                                             : 0.0f;
            rect->SetAnchoredPosition({along + gaugeRect->anchoredPosition().x - gaugeRect->sizeDelta().x / 2,
                                       rect->anchoredPosition().y});
        }
        lstItem.emplace_back(icon);
    }
    UIUtil::SetTextFormat(label_Reward.get(), 970005, info->myStackCount, info->rewardMaxCount);
}

void SlotRewardGroupUI::Fields(engine::FieldVisitor& v) {
    v.Ref("uiSlider", uiSlider);
    v.Ref("label_Reward", label_Reward);
    v.Ref("goRoot", goRoot);
    v.Ref("texture_BG", texture_BG);
}
