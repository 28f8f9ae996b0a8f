/*
 * Works out whether one stack reward is taken, takeable or out of reach, and shows the matching
 * icon. Apply derives the state from the stack count and the previous reward, and OnClickItem uses
 * that stored state to decide what a click reports.
 */
#include "screens/content/SlotRewardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void SlotRewardItemUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
}

void SlotRewardItemUI::Apply(const EventSlotRewardBase& entry, int myStackCount,
                             const EventSlotRewardBase* prev) {
    data = entry;
    // The count is checked first, then the order. With rewards at 5 and 10 and a stack of 10, the
    // second stays IMPOSSIBLE until the first is taken, then becomes POSSIBLE. A null prev marks
    // the first reward, which has nothing to wait for.
    if (myStackCount < entry.rewardData.stepCount)
        type = IconType::IMPOSSIBLE;
    else if (!prev)
        type = entry.isGet ? IconType::COMPLETED : IconType::POSSIBLE;
    else if (!prev->isGet)
        type = IconType::IMPOSSIBLE;
    else
        type = entry.isGet ? IconType::COMPLETED : IconType::POSSIBLE;
    UIUtil::SetTextFormat(label_Count.get(), 970006, entry.rewardData.stepCount);
    const char* sprite = type == IconType::POSSIBLE    ? "E_SLOT_ICON_002"
                         : type == IconType::COMPLETED ? "E_SLOT_ICON_001"
                                                       : "E_SLOT_ICON_003";
    AtlasImage::SetSprite(img_Icon.get(), Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::SlotEvent),
                          sprite, false);
    UIUtil::SetActive(fx_Icon.get(), type == IconType::POSSIBLE);
}

void SlotRewardItemUI::OnClickItem() {
    if (type == IconType::COMPLETED) return;
    // An unreachable reward still reports its click, with the flag true, so its contents can be
    // viewed while taking is disabled.
    if (onClickItem) onClickItem(data.rewardData.itemID, type == IconType::IMPOSSIBLE);
}

void SlotRewardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Count", label_Count);
    v.Ref("img_Icon", img_Icon);
    v.Ref("fx_Icon", fx_Icon);
}
