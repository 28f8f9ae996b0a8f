/*
 * Keeps a label's colour state and a linked object in step with the toggle. Both the value-changed
 * event and SetIsOn end in OnToggle, which may safely run twice for one change.
 */
#include "ui/ToggleEx.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/UIBase.h"

void ToggleEx::Start() {
    Toggle::Start();
    onValueChanged().AddListener([this](bool value) { OnToggle(value); });
    // A SetIsOn before Start has already set isInit, and its look is kept.
    if (!isInit) OnToggle(false);
}

void ToggleEx::SetIsOn(bool value) {
    if (value != Toggle::isOn()) Toggle::SetIsOn(value);
    OnToggle(value);
}

void ToggleEx::OnToggle(bool value) {
    isInit = true;
    if (mTextColor) mTextColor->SetColor(value ? mOnState : mOffState);
    if (!mObject || mObject->activeSelf() == value) return;
    // A panel is switched through its own UIBase::SetActive, not directly on the object.
    if (auto* panel = mObject->GetComponent<UIBase>())
        panel->SetActive(value);
    else
        mObject->SetActive(value);
}

void ToggleEx::Fields(engine::FieldVisitor& v) {
    Toggle::Fields(v);
    v.Ref("textColor", mTextColor);
    v.Ref("object", mObject);
    v.Enum("offState", mOffState, ColorSetter::StateNames);
    v.Enum("onState", mOnState, ColorSetter::StateNames);
}
