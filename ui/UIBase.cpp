/*
 * Holds the parts of panel making that don't depend on the panel's type, with the cached layout
 * transform and the active flag. MakeUI calls Clone, looks for the panel component, then calls
 * Attach before the panel's Init.
 */
#include "ui/UIBase.h"

#include "engine/CachedCast.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIResc.h"

engine::RectTransform* UIBase::rectTransform() {
    // A null result isn't kept, so the next call looks again.
    if (!mRT) mRT = engine::CachedCast<engine::RectTransform>(transform());
    return mRT;
}

bool UIBase::isActive() const { return gameObject()->activeSelf(); }

void UIBase::SetActive(bool value) {
    if (gameObject()->activeSelf() != value) gameObject()->SetActive(value);
}

engine::GameObject* UIBase::Clone(engine::Transform* uiParent, UIResc& uiResc) {
    // The parent is only tested here; Attach does the parenting.
    if (!uiParent) {
        engine::Log::Error("[UI] parent isn't exists!");
        return nullptr;
    }
    engine::GameObject* templ = uiResc.GetObject();
    engine::GameObject* clone = templ ? engine::Template::Clone(templ) : nullptr;
    if (!clone) engine::Log::Error("[UI] object instant is failed!");
    return clone;
}

void UIBase::Attach(engine::GameObject* clone, engine::Transform* uiParent) {
    // Parenting a clone under its own descendant would close a loop in the hierarchy.
    if (!uiParent || uiParent->IsChildOf(clone->transform())) return;
    clone->transform()->SetParent(uiParent, false);
}

void UIBase::MissingComponent() { engine::Log::Error("[UI] component isn't exists!"); }
