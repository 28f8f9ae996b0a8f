/*
 * Both Active overloads show the shared notice, then write its text, then arm its timers and
 * callback. Update polls timer_Hide and hands over to Close once it has expired. With no notice
 * registered, the call is dropped and its callback with it.
 */
#include "ui/MessageNotiUI.h"

#include "engine/FieldVisitor.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

void MessageNotiUI::Active(int message, float activeTime, bool isSkip, std::function<void()> onEvent) {
    MessageNotiUI* notice = main();
    if (!notice) return;
    notice->SetActive(true);
    if (message > 0) notice->SetMessage(Manage::Utility::GetString(message));
    notice->SetActiveTime(activeTime, isSkip, std::move(onEvent));
}

void MessageNotiUI::Active(const std::string& message, float activeTime, bool isSkip,
                           std::function<void()> onEvent) {
    MessageNotiUI* notice = main();
    if (!notice) return;
    notice->SetActive(true);
    notice->SetMessage(message);
    notice->SetActiveTime(activeTime, isSkip, std::move(onEvent));
}

void MessageNotiUI::SetMessage(const std::string& message) { UIUtil::SetText(label_Message.get(), message); }

void MessageNotiUI::SetActiveTime(float seconds, bool skip, std::function<void()> callback) {
    onEvent = std::move(callback);
    isSkip = skip;
    timer_Skip.Active(0.5f);
    // Zero or a negative time falls back: 0 gives 2 s, while 3.5 stays 3.5.
    timer_Hide.Active(seconds > 0.0f ? seconds : 2.0f);
}

void MessageNotiUI::Close() {
    SetActive(false);
    std::function<void()> callback = std::move(onEvent);
    // A moved-from std::function is in an unspecified state, so it is emptied here. Doing so
    // before the call lets the callback start a new notice without losing that notice's onEvent.
    onEvent = nullptr;
    if (callback) callback();
}

void MessageNotiUI::Update() {
    if (timer_Hide.isExpire()) Close();
}

void MessageNotiUI::Fields(engine::FieldVisitor& v) { v.Ref("label_Message", label_Message); }
