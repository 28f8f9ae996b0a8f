/*
 * Decides whether one banner fits a state and result, and shows it with its texts and a hide
 * timer. The state overload asks IsActive and, on a yes, goes on to the bool overload, which does
 * the work.
 */
#include "screens/match/MatchHitResultItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/EnumName.h"
#include "foundation/InactiveTimer.h"
#include "foundation/ParseEnum.h"
#include "match/situation/GameInfo.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

void MatchHitResultItemUI::Fields(engine::FieldVisitor& v) {
    std::string result = EnumToString(enum_Result);
    v.Field("enum_Result", result);
    // An unknown name reads as Max, a result for which IsActive answers no.
    if (v.reading()) enum_Result = ParseEnum<TurnResult>(result).value_or(TurnResult::Max);
    v.Field("showTime", showTime);
    v.Ref("label_Result", label_Result);
    v.Ref("label_Cut", label_Cut);
    v.Field("stringID", stringID);
    v.Field("cutStringID", cutStringID);
}

void MatchHitResultItemUI::SetActive(bool value) {
    UIBase::SetActive(value);
    if (!value) return;
    if (stringID > 0) UIUtil::SetText(label_Result.get(), stringID);
    if (cutStringID > 0) UIUtil::SetText(label_Cut.get(), cutStringID);
    if (enum_Result == TurnResult::Foul)
        if (engine::Transform* cut = transform()->Find("CutGroup")) {
            const Match::GameInfo* info = MatchView::InfoOf(*this);
            UIUtil::SetActive(cut, info && info->hitType == Match::HitType::Cut);
        }
    InactiveTimer::Active(gameObject(), showTime, nullptr, true);
}

bool MatchHitResultItemUI::IsActive(GameStateType state, TurnResult result, bool force) const {
    if (result != enum_Result) return false;
    switch (result) {
        case TurnResult::SoloHomerun:
        case TurnResult::TwoRunHomerun:
        case TurnResult::ThreeRunHomerun:
        case TurnResult::Grandslam:
            return IsActiveHomerun(state);
        case TurnResult::Max:
            return false;
        default:
            // With force, a Foul entered in TurnEnd stays down; without it, or in ThrowEnd, the
            // same Foul shows.
            return !(force && state == GameStateType::TurnEnd);
    }
}

void MatchHitResultItemUI::SetActive(GameStateType state, TurnResult result, bool force) {
    // A no leaves the banner as it was instead of hiding it, so the caller has to hide it
    // beforehand, as MatchHitResultUI::Set does.
    if (IsActive(state, result, force)) SetActive(true);
}
