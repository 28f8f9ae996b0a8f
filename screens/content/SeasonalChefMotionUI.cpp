/*
 * Picks the chef's motion from the event's progress and sets the marks of the normal and special
 * reward tracks. Apply recomputes everything from the given set info and keeps none of it, so it
 * has to be called again after a change. Clicks are only passed on through onRewardMenu and
 * onAutoTake, which do nothing while unset.
 */
#include "screens/content/SeasonalChefMotionUI.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/SeasonalEventSetInfo.h"
#include "ui/UIUtil.h"

namespace {

using SeasonalEvent::RewardType;

const SeasonalEvent::RewardInfo& Track(const SeasonalRewardData& row, RewardType type) {
    // Every type other than Normal reads the special track.
    return type == RewardType::Normal ? row.norRewardInfo : row.spcRewardInfo;
}

// The done mark: shown at the first passed step that is done (past the first) or at a last step
// that is complete; hidden at a step still waiting to be taken.
bool Done(const EventSeasonalInfo& info, RewardType type) {
    SeasonalRewardListData* rewards = info.rewardListData;
    if (!rewards) return false;
    // Steps are numbered from 1 and the current one is included; at a current step of 0 the loop
    // does not run and the mark stays hidden.
    const int current = info.currStepNo();
    for (int s = 1; s - 1 < current; ++s) {
        const SeasonalRewardData* row = nullptr;
        for (const SeasonalRewardData& r : rewards->lstData)
            if (r.stepNo == s) row = &r;
        if (!row) continue;
        const SeasonalEvent::RewardInfo& track = Track(*row, type);
        if (track.IsTake()) return false;
        // At step 1 a done reward alone does not show the mark. The last step is recognised by its
        // number being equal to the row count, which relies on steps being numbered without gaps.
        if ((current != 1 && track.IsDone()) || (s == rewards->Count() && track.IsComplete())) return true;
    }
    return false;
}

}  // namespace

void SeasonalChefMotionUI::Awake() {
    RegisterMethod("OnClickRewardMenu", [this] { OnClickRewardMenu(); });
    RegisterMethod("OnClickAutoNormal", [this] { OnClickAutoNormal(); });
    RegisterMethod("OnClickAutoSpecial", [this] { OnClickAutoSpecial(); });
}

void SeasonalChefMotionUI::Apply(const SeasonalEvent::SetInfo& setInfo) {
    const EventSeasonalInfo* info = setInfo.esInfo();
    // All motions are hidden first, so at most one is visible afterwards, and none when there is
    // no info.
    for (auto& motion : lstMotions) UIUtil::SetActive(motion.get(), false);
    if (!info) return;
    const SeasonalStepListData* steps = info->stepListData;
    const SeasonalStepData* last = steps && steps->Count() > 0 ? steps->Item(steps->Count() - 1) : nullptr;
    // Any one of three things counts as ended: the timer has expired, IsTakeReward holds for all
    // tracks, or the points reach the last step's total.
    const bool ended = info->endTimer.isExpire() || setInfo.IsTakeReward(RewardType::All) ||
                       (last && info->totalPoint >= last->totalPoint);
    const SeasonalAnimationListData* motions = info->aniListData;
    const SeasonalAnimationData* row = nullptr;
    if (motions && ended)
        row = motions->Count() > 0 ? motions->Item(motions->Count() - 1) : nullptr;
    else if (motions && !lstMotions.empty())
        row = motions->GetData(static_cast<int>(std::floor(info->currPrecent())));
    // An index outside the list shows no motion instead of reading past its end.
    if (row && row->activeIndex >= 0 && row->activeIndex < static_cast<int>(lstMotions.size()))
        UIUtil::SetActive(lstMotions[static_cast<std::size_t>(row->activeIndex)].get(), true);
    const bool normalTake = setInfo.IsTakeReward(RewardType::Normal);
    // The dim and arrow icons are opposites, so one of them shows. The done mark is worked out
    // separately.
    UIUtil::SetActive(sprite_NorDimIcon.get(), !normalTake);
    UIUtil::SetActive(sprite_NorArrowIcon.get(), normalTake);
    UIUtil::SetActive(sprite_NorDoneIcon.get(), Done(*info, RewardType::Normal));
    UIUtil::SetActive(sprite_NorLockIcon.get(), false);
    const bool specialTake = setInfo.IsTakeReward(RewardType::Special);
    UIUtil::SetActive(sprite_SpcDimIcon.get(), !specialTake);
    UIUtil::SetActive(sprite_SpcArrowIcon.get(), specialTake);
    UIUtil::SetActive(sprite_SpcDoneIcon.get(), Done(*info, RewardType::Special));
    // The special track stays locked until it is bought, while the normal track's lock is always
    // hidden.
    UIUtil::SetActive(sprite_SpcLockIcon.get(), !info->isSpecialBuy());
}

void SeasonalChefMotionUI::OnClickRewardMenu() {
    if (onRewardMenu) onRewardMenu();
}

void SeasonalChefMotionUI::OnClickAutoNormal() {
    if (onAutoTake) onAutoTake(RewardType::Normal);
}

void SeasonalChefMotionUI::OnClickAutoSpecial() {
    if (onAutoTake) onAutoTake(RewardType::Special);
}

void SeasonalChefMotionUI::Fields(engine::FieldVisitor& v) {
    // The motions are a list of any length; each entry stores its reference under "object". Their
    // order matters, because activeIndex in the animation table points into it.
    v.List("lstMotions", lstMotions,
           [](engine::FieldVisitor& e, engine::Handle<engine::GameObject>& o) { e.Ref("object", o); });
    v.Ref("sprite_NorDimIcon", sprite_NorDimIcon);
    v.Ref("sprite_NorDoneIcon", sprite_NorDoneIcon);
    v.Ref("sprite_NorLockIcon", sprite_NorLockIcon);
    v.Ref("sprite_NorArrowIcon", sprite_NorArrowIcon);
    v.Ref("sprite_SpcDimIcon", sprite_SpcDimIcon);
    v.Ref("sprite_SpcDoneIcon", sprite_SpcDoneIcon);
    v.Ref("sprite_SpcLockIcon", sprite_SpcLockIcon);
    v.Ref("sprite_SpcArrowIcon", sprite_SpcArrowIcon);
}
