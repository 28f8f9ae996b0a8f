/*
 * Relays match states to its control buttons in list order, skipping empty handles. Entering also
 * switches the container on, while exiting leaves its visibility alone.
 */
#include "screens/match/CommonControlUI.h"

#include "engine/FieldVisitor.h"
#include "screens/match/CommonControlItemUI.h"

void CommonControlUI::Fields(engine::FieldVisitor& v) {
    v.List("button_Objects", button_Objects,
           [](engine::FieldVisitor& f, engine::Handle<CommonControlItemUI>& item) { f.Ref("item", item); });
}

CommonControlItemUI* CommonControlUI::Item(int index) const {
    // A valid index still gives null when the handle there is empty, so callers must test the
    // result.
    return index >= 0 && static_cast<size_t>(index) < button_Objects.size() ? button_Objects[index].get()
                                                                            : nullptr;
}

void CommonControlUI::OnEnter(GameStateType state) {
    // Done before the loop, so the items' handlers run with the container already switched on.
    UIBase::SetActive(true);
    for (const auto& item : button_Objects)
        if (CommonControlItemUI* button = item.get()) button->OnEnter(state);
}

void CommonControlUI::OnUpdate(GameStateType state) {
    for (const auto& item : button_Objects)
        if (CommonControlItemUI* button = item.get()) button->OnUpdate(state);
}

void CommonControlUI::OnExit(GameStateType state) {
    for (const auto& item : button_Objects)
        if (CommonControlItemUI* button = item.get()) button->OnExit(state);
}
