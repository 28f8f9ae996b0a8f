/*
 * The typed overloads pass the state to their widget's SetColorOption, and the object overloads
 * look widgets up and end in the typed ones. Null objects and widgets are ignored throughout, so
 * callers need no checks of their own.
 */
#include "ui/ColorUnitUtility.h"

#include "engine/GameObject.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"

namespace Zelt::UI {

void ColorUnitUtility::SetColorUnit(UILabel* ui, ColorUnit::State state) {
    if (ui) ui->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(UISprite* ui, ColorUnit::State state) {
    if (ui) ui->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(UITexture* ui, ColorUnit::State state) {
    if (ui) ui->SetColorOption(state);
}

void ColorUnitUtility::SetColorUnit(engine::GameObject* go, ColorUnit::State state) {
    if (!go) return;
    // Only the first match is switched: on an object with both a sprite and a label, the label
    // keeps its state.
    if (auto* sprite = go->GetComponent<UISprite>()) return SetColorUnit(sprite, state);
    if (auto* label = go->GetComponent<UILabel>()) return SetColorUnit(label, state);
    // The lookup may give null, which the texture overload drops.
    SetColorUnit(go->GetComponent<UITexture>(), state);
}

void ColorUnitUtility::SetAllColorUnits(engine::GameObject* go, ColorUnit::State state) {
    if (!go) return;
    SetColorUnit(go, state);
    for (engine::GameObject* child : go->childObjects()) SetAllColorUnits(child, state);
}

}  // namespace Zelt::UI
