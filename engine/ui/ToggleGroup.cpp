/*
 * Holds the toggles registered with it and enforces which of them may be on. Toggle::Set calls
 * NotifyToggleOn, which switches the others off through their own setters, so the two classes call
 * each other in turn. Loops over the members use the snapshot from Live(), in registration order.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace engine {

// A toggle that is gone leaves a null handle, which is skipped. Because the result is a copy, a
// callback may register or unregister toggles without disturbing the caller's loop.
std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> live;
    for (const auto& h : toggles_) {
        if (Toggle* t = h.get()) live.push_back(t);
    }
    return live;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Handle<Toggle>& h) { return !h || h.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Live()) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    auto live = Live();
    return std::any_of(live.begin(), live.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Live()) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff;
    // With switching off forbidden, Toggle::Set would turn the last toggle straight back on.
    allowSwitchOff = true;
    for (Toggle* t : Live()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    auto live = Live();
    if (!allowSwitchOff && !AnyTogglesOn() && !live.empty()) {
        live.front()->SetIsOn(true);
        NotifyToggleOn(live.front());
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        Toggle* first = GetFirstActiveToggle();
        // The toggle registered first stays on, so the others still see one on in the group and
        // may go off.
        for (Toggle* t : on) {
            if (t != first) t->SetIsOn(false);
        }
    }
}

void ToggleGroup::Fields(FieldVisitor& v) { v.Field("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
