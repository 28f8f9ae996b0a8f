/*
 * Keeps an on/off value, fades the graphic to match it and settles each change with the toggle's
 * group. Clicks and the public setters meet in Set, which consults the group before it plays the
 * effect and invokes the event. The toggle registers itself with its group when enabled and leaves
 * it when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Start() {
    if (ToggleGroup* g = group_.get(); g && isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this, false);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // isOn_ is already true when the peers are notified, so each peer's own Set(false) finds a
        // toggle on and stays off. A refused switch-off also lands here: the last one on is put
        // back on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("isOn", isOn_);
    v.Enum("toggleTransition", toggleTransition, ToggleTransitionNames);
    v.Ref("group", group_);
    v.Ref("graphic", graphic_);
    v.Field("onValueChanged", onValueChanged_);
}

}  // namespace engine
