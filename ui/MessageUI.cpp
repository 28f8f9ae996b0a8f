/*
 * Runs the toast from its first showing to its callback. Active fills in the texts, arms the
 * timers and starts the slide; Update or a tap later plays the same slide backwards, and its
 * rewind reaches Inactive through the registered CompleteCheck. The callback therefore waits for
 * the slide out, not for the timer alone.
 */
#include "ui/MessageUI.h"

#include "engine/FieldVisitor.h"
#include "engine/tween/TweenAnimation.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace {

void Show(MessageUI* toast, const std::string* message, const std::string& title, float activeTime,
          bool isSkip, std::function<void()> onEvent) {
    toast->SetActive(true);
    if (message) toast->SetMessage(*message);
    toast->SetMessageTitle(title);
    toast->SetActiveTime(activeTime, isSkip, std::move(onEvent));
    toast->UiMove(true);
}

}  // namespace

void MessageUI::Active(const std::string* message, const std::string& messageTitle, float activeTime,
                       bool isSkip, std::function<void()> onEvent) {
    if (MessageUI* toast = main()) Show(toast, message, messageTitle, activeTime, isSkip, std::move(onEvent));
}

void MessageUI::Active(int message, int messageTitle, float activeTime, bool isSkip,
                       std::function<void()> onEvent) {
    MessageUI* toast = main();
    if (!toast) return;
    // An id of 0 differs by field: for the message it passes null and keeps the text as it was,
    // for the title it writes an empty one.
    std::string text = message > 0 ? Manage::Utility::GetString(message) : std::string();
    std::string title = messageTitle > 0 ? Manage::Utility::GetString(messageTitle) : std::string();
    Show(toast, message > 0 ? &text : nullptr, title, activeTime, isSkip, std::move(onEvent));
}

void MessageUI::Break() {
    // onEvent stays stored after this, until the next SetActiveTime replaces it.
    if (MessageUI* toast = main()) toast->SetActive(false);
}

void MessageUI::Awake() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
    RegisterMethod("CompleteCheck", [this] { CompleteCheck(); });
}

void MessageUI::SetMessage(const std::string& message) { UIUtil::SetText(text_Message.get(), message); }

void MessageUI::SetMessageTitle(const std::string& title) { UIUtil::SetText(text_Title.get(), title); }

void MessageUI::SetActiveTime(float seconds, bool skip, std::function<void()> callback) {
    onEvent = std::move(callback);
    isSkip = skip;
    timer_Skip.Active(0.5f);
    timer_Hide.Active(seconds > 0.0f ? seconds : 2.0f);
}

void MessageUI::UiMove(bool Switch) {
    engine::TweenAnimation* slide = tween_Message.get();
    if (!slide) return;
    if (Switch)
        slide->Restart();
    else
        slide->PlayBackwards();
}

void MessageUI::OnClickClose() {
    // The skip timer is armed but not consulted: a tap closes a skippable toast at any time.
    if (isSkip) UiMove(false);
}

void MessageUI::Inactive() {
    SetActive(false);
    // Taking the callback and clearing the member first lets it open another toast without losing
    // the new onEvent.
    std::function<void()> callback = std::move(onEvent);
    onEvent = nullptr;
    if (callback) callback();
}

void MessageUI::Update() {
    if (!timer_Hide.isExpire()) return;
    engine::TweenAnimation* slide = tween_Message.get();
    // Without a slide there is no rewind to wait for, so the toast ends here.
    if (!slide) {
        Inactive();
        return;
    }
    // A slide already running backwards, from a tap or an earlier Update, is left to finish; one
    // that is playing forwards or has stopped is sent back.
    if (!slide->tween().IsBackwards() || !slide->tween().IsPlaying()) slide->PlayBackwards();
}

void MessageUI::Fields(engine::FieldVisitor& v) {
    v.Ref("text_Title", text_Title);
    v.Ref("text_Message", text_Message);
    v.Ref("tween_Message", tween_Message);
}
