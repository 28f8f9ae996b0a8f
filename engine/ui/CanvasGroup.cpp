/*
 * Combines the group settings that apply to an object by walking from it toward the root. Alpha
 * and raycast blocking are worked out when asked for, while changes to interactability or to
 * ignoring parents are also pushed to the selectables below.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/CachedCast.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Walks the enabled groups from the object up, stopping after one that ignores its parents.
template <typename Fn>
void ForEachGroup(const GameObject* object, Fn&& fn) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            auto* g = CachedCast<CanvasGroup>(c.get());
            if (!g || c->destroyRequested() || !g->enabled()) continue;
            // fn runs before the ignore test, so a group that ignores its parents still applies
            // itself. Returning false from fn ends the walk early.
            if (!fn(*g) || g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetInteractable(bool value) {
    // An unchanged value returns early, which spares a walk over the whole subtree.
    if (interactable_ == value) return;
    interactable_ = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    NotifySelectables();
}

void CanvasGroup::NotifySelectables() {
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>(true)) s->OnCanvasGroupChanged();
}

bool CanvasGroup::IsRaycastLocationValid(Vector2) const { return blocksRaycasts_; }

float CanvasGroup::AlphaOf(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25. With no groups the result stays 1.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assignment is also the return value, so the first group that is not interactable settles
    // the answer.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
    return allowed;
}

void CanvasGroup::Fields(FieldVisitor& v) {
    v.Field("alpha", alpha_);
    v.Field("interactable", interactable_);
    v.Field("blocksRaycasts", blocksRaycasts_);
    v.Field("ignoreParentGroups", ignoreParentGroups_);
    // Reading bypasses SetAlpha, so its 0..1 range is applied here.
    if (v.reading()) alpha_ = Mathf::Clamp01(alpha_);
}

}  // namespace engine
