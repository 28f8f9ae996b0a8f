/*
 * Draws one reward row and passes its clicks on to the owner. Apply copies the row's data into the
 * members and picks one of three looks: taken, collectable or still to come. The isEnableRecv flag
 * set there decides whether OnClickRecv does anything, and RefreshRecv clears it once the reward
 * is taken. The owner learns of clicks through the three callbacks, which may be left empty.
 */
#include "screens/content/EventVictoryRewardItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "screens/content/EventVictoryInfo.h"
#include "ui/AtlasImage.h"
#include "ui/UIUtil.h"

namespace {

constexpr int kBarToCome = 6, kBarReached = 303;

}  // namespace

void EventVictoryRewardItemUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
    RegisterMethod("OnClickRecv", [this] { OnClickRecv(); });
}

void EventVictoryRewardItemUI::Init() {
    UIBase::Init();
    Reset();
}

void EventVictoryRewardItemUI::Reset() {
    itemTID = itemCount = vicCount = 0;
    isEnableRecv = false;
}

// Hides every state mark so that the caller can switch on just those of the new state; the
// selection frame is left as it is.
void EventVictoryRewardItemUI::ResetUI() {
    UIUtil::SetActive(recvGroup.get(), false);
    UIUtil::SetActive(enableGroup.get(), false);
    UIUtil::SetActive(rewardAtlas.get(), false);
}

void EventVictoryRewardItemUI::SetRecv() {
    UIUtil::SetActive(recvGroup.get(), true);
    UIUtil::SetActive(rewardAtlas.get(), true);
    AtlasImage::SetSprite(rewardAtlas.get(), "EVENT_REWARD_001", false);
}

void EventVictoryRewardItemUI::Apply(int, const EventVictoryRewardItemInfo& info, int maxCount,
                                     int currCount) {
    Reset();
    ResetUI();
    itemTID = info.itemTID;
    itemCount = info.itemCount;
    vicCount = info.vicCount;
    // Coloured before the item check, so a row without an item still shows its bar segment. For a
    // row of 5 wins, 4 wins give kBarToCome and 5 give kBarReached.
    UIUtil::SetColor(sprite_Bar.get(), currCount < vicCount ? kBarToCome : kBarReached);
    if (itemTID <= 0) return;
    // With rows for 3, 5 and 12 wins maxCount is 12, so just the row of 12 counts as final.
    isVicMax = maxCount == vicCount;
    isEnableRecv = !info.isRecv && currCount >= vicCount;
    if (info.isRecv) {
        SetRecv();
    } else if (isEnableRecv) {
        UIUtil::SetActive(enableGroup.get(), true);
    } else {
        UIUtil::SetActive(rewardAtlas.get(), true);
        AtlasImage::SetSprite(rewardAtlas.get(), isVicMax ? "EVENT_REWARD_005" : "EVENT_REWARD_004", false);
    }
}

void EventVictoryRewardItemUI::RefreshRecv(const EventVictoryRewardItemInfo& info) {
    isEnableRecv = false;
    ResetUI();
    if (info.itemTID > 0) SetRecv();
}

void EventVictoryRewardItemUI::SetSelect(bool flag) { UIUtil::SetActive(selectGroup.get(), flag); }

void EventVictoryRewardItemUI::OnClickItem() {
    if (itemTID > 0 && onClickItem) onClickItem(vicCount, itemTID, itemCount);
}

void EventVictoryRewardItemUI::OnClickRecv() {
    if (itemTID <= 0 || !isEnableRecv) return;
    // The reward callback runs before the completion one, so the owner handles the final reward
    // before the event is closed.
    if (onClickRecvItem) onClickRecvItem(vicCount);
    if (isVicMax && onClickEventComplete) onClickEventComplete();
}

void EventVictoryRewardItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_Bar", sprite_Bar);
    v.Ref("rewardAtlas", rewardAtlas);
    v.Ref("recvGroup", recvGroup);
    v.Ref("enableGroup", enableGroup);
    v.Ref("selectGroup", selectGroup);
}
