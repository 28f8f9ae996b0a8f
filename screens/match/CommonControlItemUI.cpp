/*
 * Lets match code drive one control button by element index and by callback. The indexed setters
 * look their target up through At, so a bad index or an empty handle turns the call into nothing.
 * Clicks and match states both end in std::function members that the owner fills in, and unset
 * ones are skipped. Visibility on a state change is left to the onActive handler.
 */
#include "screens/match/CommonControlItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/ColorSetter.h"
#include "ui/UIUtil.h"

namespace {

template <typename T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
    // With three elements, index 2 is the last that resolves; 3 and -1 both give null, and so does
    // an empty handle at a valid index.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index].get() : nullptr;
}

template <typename T>
void RefList(engine::FieldVisitor& v, std::string_view name, std::vector<engine::Handle<T>>& list) {
    v.List(name, list, [](engine::FieldVisitor& f, engine::Handle<T>& item) { f.Ref("object", item); });
}

}  // namespace

void CommonControlItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("toggle_Object", toggle_Object);
    v.Ref("button_Object", button_Object);
    RefList(v, "img_image", img_image);
    RefList(v, "txt_text", txt_text);
    RefList(v, "cs_color", cs_color);
    RefList(v, "obj_object", obj_object);
}

void CommonControlItemUI::Awake() {
    // The template's events refer to these methods by name, so a changed string here needs the
    // same change in the templates.
    RegisterMethod("OnActionClick", [this] { OnActionClick(); });
    RegisterMethod("OnActionPress", [this] { OnActionPress(); });
    RegisterMethod("OnActionRelease", [this] { OnActionRelease(); });
}

void CommonControlItemUI::SetSprite(std::shared_ptr<const engine::Sprite> image, int index) {
    if (engine::Image* target = At(img_image, index)) target->SetSprite(std::move(image));
}

void CommonControlItemUI::SetButtonEnable(bool flag) {
    if (engine::Button* button = button_Object.get()) button->SetInteractable(flag);
}

void CommonControlItemUI::SetToggleEnable(bool flag) {
    if (engine::Toggle* toggle = toggle_Object.get()) toggle->SetInteractable(flag);
}

void CommonControlItemUI::SetText(int stringId, int index) {
    if (engine::Text* text = At(txt_text, index)) UIUtil::SetText(text, stringId);
}

void CommonControlItemUI::SetText(std::string_view value, int index) {
    if (engine::Text* text = At(txt_text, index)) UIUtil::SetText(text, value);
}

void CommonControlItemUI::SetImageColor(int colorID, int index) {
    if (engine::Image* target = At(img_image, index)) UIUtil::SetColor(target, colorID);
}

void CommonControlItemUI::SetImageColor(engine::Color color, int index) {
    if (engine::Image* target = At(img_image, index)) target->SetColor(color);
}

void CommonControlItemUI::SetColorSetter(int index, int colorState) {
    // The number is cast without a range check, so callers must pass the value of a
    // ColorSetter::State.
    if (ColorSetter* setter = At(cs_color, index))
        setter->SetColor(static_cast<ColorSetter::State>(colorState));
}

void CommonControlItemUI::SetActiveItemObject(bool flag, int index) {
    if (engine::GameObject* go = At(obj_object, index)) UIUtil::SetActive(go, flag);
}

void CommonControlItemUI::SetActiveItemObjectAll(bool flag) {
    for (const auto& go : obj_object) UIUtil::SetActive(go.get(), flag);
}

void CommonControlItemUI::OnActionClick() {
    // Calling an empty std::function throws std::bad_function_call, hence the test here and before
    // the other callbacks.
    if (onClick) onClick();
}

void CommonControlItemUI::OnActionPress() {
    if (onPress) onPress();
}

void CommonControlItemUI::OnActionRelease() {
    if (onRelease) onRelease();
}

bool CommonControlItemUI::isEnable() const {
    // Only the button counts: an item that has just a toggle reports false, whatever
    // SetToggleEnable was given.
    const engine::Button* button = button_Object.get();
    return button && button->interactable();
}

void CommonControlItemUI::SetActive(GameStateType state) {
    // Changes no visibility by itself. The handler receives the item, so one handler can serve
    // several items and show or hide each.
    if (onActive) onActive(this, state);
}

void CommonControlItemUI::OnEnter(GameStateType state) {
    SetActive(state);
    // Tested after onActive has run, so an item which that handler has just hidden gets no
    // onEnter.
    if (UIBase::isActive() && onEnter) onEnter(state);
}

void CommonControlItemUI::OnUpdate(GameStateType state) {
    // Unlike onEnter, this and onExit fire for a hidden item too.
    if (onUpdate) onUpdate(state);
}

void CommonControlItemUI::OnExit(GameStateType state) {
    if (onExit) onExit(state);
}
