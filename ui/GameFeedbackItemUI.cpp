/*
 * Runs one notice from fade in to hand-back. Apply starts the timer and plays the tween forward;
 * Update waits for the timer and plays it in reverse; the end of the reverse calls OnComplete.
 * isShowing and isComplete hold the phase, so the fade out starts once per Apply.
 */
#include "ui/GameFeedbackItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "match/characters/Player.h"
#include "match/skill/SkillInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "ui/UITweener.h"

void GameFeedbackItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_Text", label_Text);
    v.Ref("canvas", canvas);
    v.Ref("tween_Fade", tween_Fade);
}

void GameFeedbackItemUI::Init() {
    Zelt::UI::UITweener* tween = tween_Fade.get();
    // Init runs again each time a notice is reused. The stored id prevents a second listener,
    // which would call OnComplete twice for one fade out.
    if (!tween || tweenListener >= 0) return;
    tween->playOnStart = false;
    // The tween lives in this notice's tree, so it never calls a notice that is gone.
    tweenListener = tween->onTweenComplete.AddListener([this](bool forward) {
        // The end of the fade in also arrives here, with forward true, and must not close the
        // notice.
        if (!forward) OnComplete();
    });
}

void GameFeedbackItemUI::ApplySkill(const SkillInfo& info) {
    if (!info.player) return;
    const std::string level = Manage::Utility::GetStringFormat(
        910012, info.player->playerBase ? info.player->playerBase->level : 1);
    Apply(Manage::Utility::GetStringFormat(910013, level, info.player->name(), info.skillName));
}

void GameFeedbackItemUI::Apply(const std::string& text) {
    timer.Active(kShowSeconds);
    isComplete = false;
    isShowing = true;
    if (engine::Text* label = label_Text.get()) label->SetText(text);
    if (engine::CanvasGroup* group = canvas.get()) group->SetAlpha(0.0f);
    if (Zelt::UI::UITweener* tween = tween_Fade.get()) tween->PlayForward();
}

void GameFeedbackItemUI::Update() {
    if (!isShowing || isComplete || !timer.isExpire()) return;
    isComplete = true;
    if (engine::CanvasGroup* group = canvas.get()) group->SetAlpha(1.0f);
    // Without a tween no completion event would come, so the notice finishes here directly.
    if (Zelt::UI::UITweener* tween = tween_Fade.get())
        tween->PlayReverse();
    else
        OnComplete();
}

void GameFeedbackItemUI::Reset() {
    isComplete = false;
    isShowing = false;
    if (engine::Text* label = label_Text.get()) label->SetText("");
}

void GameFeedbackItemUI::OnComplete() {
    Reset();
    SetActive(false);
    // Comes last, after the reset, because the receiver may put the notice back in a pool.
    if (onCompleteShow) onCompleteShow(this);
}
