/*
 * Writes a time text into a label and, when asked, refreshes it through a chain of one-second
 * coroutines. Apply resets the panel, sets the end in expireTimer, writes the text and starts the
 * first wait; UpdateTime then either finishes or writes again and starts the next wait. tick_
 * holds the one pending wait, and isUpdate_ decides whether another may start.
 */
#include "ui/ContentTimerUI.h"

#include "engine/DeviceClock.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "model/Utility.h"
#include "ui/UILabel.h"
#include "ui/UIUtil.h"

namespace {

// Waits once and makes one call; the repetition comes from UpdateTime starting a new routine.
engine::Routine Tick(ContentTimerUI* timer) {
    co_await engine::WaitForSeconds{1.0f};
    timer->UpdateTime();
}

}  // namespace

void ContentTimerUI::Apply(int second, int strNum, bool isFlow) {
    Reset();
    SetTimer(second);
    Finish(strNum, isFlow);
}

void ContentTimerUI::Apply(double data, int strNum, bool isFlow) {
    Reset();
    SetTimer(data);
    Finish(strNum, isFlow);
}

void ContentTimerUI::Apply(const ExpireTimer& exTimer, int strNum, bool isFlow) {
    Reset();
    SetTimer(exTimer.endDate());
    Finish(strNum, isFlow);
}

void ContentTimerUI::Finish(int strNum, bool isFlow) {
    // Show reads strFormat through GetString, so it has to be stored first; Reset has just zeroed
    // it. An end already in the past is still written here and is noticed at the first tick, which
    // leaves the caller time to set onFinish.
    strFormat = strNum;
    Show();
    isUpdate_ = isFlow;
    SetTickRoutine();
}

void ContentTimerUI::SetTimer(int second) { expireTimer.Active(second); }
void ContentTimerUI::SetTimer(double doubleDate) {
    expireTimer.Active(engine::DateTime::FromOADate(doubleDate));
}
void ContentTimerUI::SetTimer(engine::DateTime time) { expireTimer.Active(time); }

void ContentTimerUI::SetActiveUpdate(bool bActive) {
    isUpdate_ = bActive;
    SetTickRoutine();
}

std::string ContentTimerUI::GetString() const {
    switch (timerType) {
        case TimerTextType::RemainTime:
        case TimerTextType::AfterTime:
        case TimerTextType::ToTime:
            return strFormat > 0 ? Manage::Utility::GetStringFormat(strFormat, GetTimeString())
                                 : GetTimeString();
        // Here strFormat is the id of the date pattern itself, not of a text wrapped around the
        // time.
        case TimerTextType::Day:
            return endDate().ToString(Manage::Utility::GetString(strFormat));
    }
    return {};
}

std::string ContentTimerUI::GetTimeString() const {
    // Day has no time text, so it yields 0 and then an empty string.
    int format = timerType == TimerTextType::RemainTime  ? 900968
                 : timerType == TimerTextType::AfterTime ? 900969
                 : timerType == TimerTextType::ToTime    ? 900970
                                                         : 0;
    return format ? Manage::Utility::GetStringFormat(format, Manage::Utility::ToTime(expireTimer))
                  : std::string();
}

// The end time, the timer type and the label's text are left as they were.
void ContentTimerUI::Reset() {
    onFinish = nullptr;
    strFormat = 0;
    isUpdate_ = false;
    ResetTickRoutine();
}

void ContentTimerUI::ResetTickRoutine() {
    if (tick_.running()) StopCoroutine(tick_);
    tick_ = engine::Coroutine();
}

void ContentTimerUI::SetTickRoutine() {
    // Stopping the old wait first keeps two chains from running at once, and makes
    // SetActiveUpdate(false) cancel a pending tick.
    ResetTickRoutine();
    if (isUpdate_ && gameObject()->activeInHierarchy()) tick_ = StartCoroutine(Tick(this));
}

void ContentTimerUI::UpdateTime() {
    // This runs inside the routine tick_ refers to. Dropping the handle first keeps SetTickRoutine
    // below from stopping the coroutine it is called from.
    tick_ = engine::Coroutine();
    if (expireTimer.isExpire()) {
        // Returning without a new wait ends the chain, and the label keeps its last text unless
        // the callback changes it.
        if (onFinish) onFinish();
        return;
    }
    Show();
    SetTickRoutine();
}

void ContentTimerUI::Clear() {
    Reset();
    UIBase::Clear();
}

Zelt::UI::UILabel* ContentTimerUI::label_Timer() {
    return gameObject()->GetComponentInChildren<Zelt::UI::UILabel>(true);
}

void ContentTimerUI::Show() { UIUtil::SetText(label_Timer(), GetString()); }

void ContentTimerUI::Fields(engine::FieldVisitor& v) {
    v.Enum("timerType", timerType, TimerTextTypeNames);
    v.Field("strFormat", strFormat);
    v.Field("isUpdate", isUpdate_);
}
