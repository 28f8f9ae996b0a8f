/*
 * Draws one step's row and offers its two rewards for taking. The row's Apply sets the step number
 * and background, then has the normal and the special group draw themselves by the same rules from
 * the event's current step and unlock. A click checks the reward's state again and passes the
 * row's data on through onTakeReward. The row changes no state itself, so a taken reward looks
 * different only after another Apply.
 */
#include "screens/content/SeasonalEventMenuRewardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/shop/items/ItemRescUI.h"
#include "tables/ItemTBL.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void SeasonalEventMenuRewardItemUI::RewardItemGroupUI::Apply(const SeasonalEvent::SetInfo& setInfo,
                                                             const SeasonalEvent::RewardInfo& info) {
    const EventSeasonalInfo* record = setInfo.esInfo();
    // A missing event counts as step 0 with the special track locked, so rewards from step 1 on
    // show as not reached.
    const int current = record ? record->currStepNo() : 0;
    const bool unlocked = record && record->isSpecialBuy();
    if (ItemRescUI* icon = itemResc_Icon.get()) icon->Apply(info.itemID, ItemResc::RescScale::down_05);
    const ItemData* item = ItemTBL::GetData(info.itemID);
    // An unknown item gets -1, which matches none of the tests below: background, detail button
    // and count all hide.
    const int type = item ? static_cast<int>(item->itemEffectType) : -1;
    const auto shop = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Shop);
    // Types 0 and 1 share one background, type 4 has its own, and the others have none.
    UIUtil::SetActive(sprite_ItemBG.get(), type == 0 || type == 1 || type == 4);
    if (type == 0 || type == 1) AtlasImage::SetSprite(sprite_ItemBG.get(), shop, "GOLD_BG", false);
    if (type == 4) AtlasImage::SetSprite(sprite_ItemBG.get(), shop, "MATERIAL_BG", false);
    UIUtil::SetActive(button_Detail.get(), type == 2);
    // Type 2 has the detail button in place of a count. Types 3 and 5 show a count without a
    // background.
    UIUtil::SetActive(rootItemCount.get(), type == 0 || type == 1 || (type >= 3 && type <= 5));
    UIUtil::SetTextFormat(label_ItemCount.get(), 951006, Manage::Utility::GetNumberString(info.itemCount));
    const bool lockedSpecial = info.type == SeasonalEvent::RewardType::Special && !unlocked;
    // A locked special reward stays at full opacity and is marked by its lock icon instead.
    // Otherwise a reward dims when its step is still ahead or when it is finished: at current step
    // 3, the reward of step 5 dims, and that of step 2 dims once IsDone holds or its state is past
    // Complete.
    dimmed =
        !lockedSpecial && (current < info.stepNo || info.IsDone() ||
                           info.btState > static_cast<std::uint8_t>(SeasonalEvent::RewardState::Complete));
    if (engine::CanvasGroup* group = itemCanvasGroup.get()) group->SetAlpha(dimmed ? 0.5f : 1.0f);
    // Both marks also need the step to be reached: at current step 2, a reward of step 3 shows
    // neither, whatever its state says.
    UIUtil::SetActive(sprite_TakeIcon.get(), current >= info.stepNo && info.IsTake());
    UIUtil::SetActive(sprite_Complete.get(), current >= info.stepNo && info.IsComplete());
    // A normal reward has no lock, a special one loses it with the unlock, and any other type
    // keeps it.
    UIUtil::SetActive(sprite_LockIcon.get(),
                      info.type != SeasonalEvent::RewardType::Normal &&
                          !(info.type == SeasonalEvent::RewardType::Special && unlocked));
}

void SeasonalEventMenuRewardItemUI::Awake() {
    RegisterMethod("OnClickNormalTake", [this] { OnClickNormalTake(); });
    RegisterMethod("OnClickSpecialTake", [this] { OnClickSpecialTake(); });
}

void SeasonalEventMenuRewardItemUI::Init() {
    UIBase::Init();
    UIUtil::SetText(uiNormalReward.label_TakeDesc.get(), 951021);
    UIUtil::SetText(uiSpecialReward.label_TakeDesc.get(), 951021);
}

void SeasonalEventMenuRewardItemUI::Apply(const SeasonalEvent::SetInfo& setInfo,
                                          const SeasonalRewardData& row) {
    // Keeps the address and not a copy, so the reward list must outlive this row or be followed by
    // a new Apply. In return, a click sees the state the list holds at that moment.
    rwData = &row;
    const EventSeasonalInfo* record = setInfo.esInfo();
    const int current = record ? record->currStepNo() : 0;
    UIUtil::SetTextFormat(label_StepNo.get(), 951020, row.stepNo);
    // At current step 3, rows 1 and 2 get EVENT_IMG_005, row 3 gets EVENT_IMG_006 and later rows
    // get EVENT_IMG_007.
    AtlasImage::SetSprite(sprite_StepBG.get(),
                          current < row.stepNo   ? "EVENT_IMG_007"
                          : row.stepNo < current ? "EVENT_IMG_005"
                                                 : "EVENT_IMG_006",
                          false);
    uiNormalReward.Apply(setInfo, row.norRewardInfo);
    uiSpecialReward.Apply(setInfo, row.spcRewardInfo);
}

void SeasonalEventMenuRewardItemUI::OnClickNormalTake() {
    // The click does nothing before the first Apply, while the reward is not waiting, or with no
    // callback set. The false names the normal reward.
    if (rwData && rwData->norRewardInfo.IsTake() && onTakeReward) onTakeReward(*rwData, false);
}

void SeasonalEventMenuRewardItemUI::OnClickSpecialTake() {
    // Checks the special reward's own state and passes true, so the receiver can tell the two
    // rewards of a row apart.
    if (rwData && rwData->spcRewardInfo.IsTake() && onTakeReward) onTakeReward(*rwData, true);
}

void SeasonalEventMenuRewardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_StepNo", label_StepNo);
    v.Ref("sprite_StepBG", sprite_StepBG);
    // Both groups have the same handles, so one list serves the two records and a new handle is
    // added once.
    for (auto [name, group] :
         {std::pair{"uiNormalReward", &uiNormalReward}, {"uiSpecialReward", &uiSpecialReward}})
        v.Record(name, [group](engine::FieldVisitor& g) {
            g.Ref("itemCanvasGroup", group->itemCanvasGroup);
            g.Ref("sprite_ItemBG", group->sprite_ItemBG);
            g.Ref("itemResc_Icon", group->itemResc_Icon);
            g.Ref("button_Detail", group->button_Detail);
            g.Ref("rootItemCount", group->rootItemCount);
            g.Ref("sprite_TakeIcon", group->sprite_TakeIcon);
            g.Ref("sprite_Complete", group->sprite_Complete);
            g.Ref("sprite_LockIcon", group->sprite_LockIcon);
            g.Ref("label_ItemCount", group->label_ItemCount);
            g.Ref("label_TakeDesc", group->label_TakeDesc);
        });
}
