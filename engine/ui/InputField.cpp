/*
 * Keeps the edited string, its focus state and the two display components in step. Typing and
 * deleting build a new string and pass it through Set, which limits it, refreshes the display and
 * notifies. The focus flag guards the ways an edit can end, so one edit raises onEndEdit once.
 */
#include "engine/ui/InputField.h"

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// Counts decoded characters rather than bytes, so a cut never splits a multi-byte character: "é"
// takes two bytes but counts as one.
std::string InputField::Limit(std::string text) const {
    if (characterLimit_ <= 0) return text;
    std::u32string chars = TextGenerator::DecodeUtf8(text);
    if (chars.size() <= static_cast<size_t>(characterLimit_)) return text;
    chars.resize(static_cast<size_t>(characterLimit_));
    return TextGenerator::EncodeUtf8(chars);
}

void InputField::Set(std::string text, bool sendCallback) {
    text = Limit(std::move(text));
    // Compared after limiting, so typing into a full field causes neither a refresh nor an event.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Applies the new limit to the present text; listeners hear of it only if something was cut.
    SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = textComponent_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || readOnly) return;
    focused_ = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::TypeText(std::string_view typed) {
    if (focused_ && !readOnly) SetText(text_ + std::string(typed));
}

void InputField::DeleteBackward() {
    if (!focused_ || readOnly || text_.empty()) return;
    std::u32string chars = TextGenerator::DecodeUtf8(text_);
    // Works on decoded characters, so all bytes of the last one go together.
    chars.pop_back();
    SetText(TextGenerator::EncodeUtf8(chars));
}

void InputField::Submit() {
    if (!focused_) return;
    // Cleared first, so a later deselect finds no edit to end.
    focused_ = false;
    onSubmit_.Invoke(text_);
    onEndEdit_.Invoke(text_);
}

void InputField::Update() {
    if (focused_ && Input::GetKeyDown(KeyCode::Return)) Submit();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    // Disabling a focused field also ends its edit, with the event raised before the base class
    // reacts.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Fields(FieldVisitor& v) {
    Selectable::Fields(v);
    v.Field("text", text_);
    v.Field("characterLimit", characterLimit_);
    v.Field("readOnly", readOnly);
    v.Ref("textComponent", textComponent_);
    v.Ref("placeholder", placeholder_);
    v.Field("onValueChanged", onValueChanged_);
    v.Field("onEndEdit", onEndEdit_);
    v.Field("onSubmit", onSubmit_);
    // Cuts loaded text without notifying; Start brings the display up to date.
    if (v.reading()) text_ = Limit(text_);
}

}  // namespace engine
