/*
 * Finds the canvas an object belongs to and keeps root canvases fitted to their drawing area.
 * Settings of a nested canvas are resolved by walking up through parentCanvas, which caches its
 * answer until the hierarchy version changes. FitToScreen runs on enabling, in each LateUpdate and
 * from ForceUpdateCanvases; the latter two then rebuild pending layouts, so that these see the
 * fitted sizes. Changes that affect draw order are announced through World::HierarchyChanged.
 */
#include "engine/ui/Canvas.h"

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

Canvas* Canvas::Of(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            // A canvas that is disabled or about to be destroyed is passed over, and the search
            // goes on upward.
            if (auto* canvas = CachedCast<Canvas>(c.get()); canvas && !c->destroyRequested() && c->enabled())
                return canvas;
        }
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    // Every canvas asks each frame; the answer changes only with the tree (a parent, a component
    // added, enabled or destroyed).
    if (parentCanvasAt_ != World::hierarchyVersion()) {
        // Starts one object up, as Of would otherwise find this canvas itself.
        GameObject* parent = gameObject()->parentObject();
        parentCanvas_ = parent ? Of(parent) : nullptr;
        parentCanvasAt_ = World::hierarchyVersion();
    }
    return parentCanvas_;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

// The draw order depends on these three.
void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    World::HierarchyChanged();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting_ = value;
    World::HierarchyChanged();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    World::HierarchyChanged();
}

Canvas::RenderMode Canvas::renderMode() const {
    Canvas* p = parentCanvas();
    return p ? p->renderMode() : renderMode_;
}

int Canvas::sortingOrder() const {
    // An override ends the walk here, so canvases nested below this one without their own override
    // take this order too.
    if (overrideSorting_) return sortingOrder_;
    Canvas* p = parentCanvas();
    return p ? p->sortingOrder() : sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // A disabled scaler is ignored in favor of the canvas's own factor.
    return scaler && scaler->enabled() ? scaler->ComputeScaleFactor() : scaleFactor_;
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    float scale = scaleFactor();
    // The size is divided by the scale below, so zero or less falls back to 1.
    if (scale <= 0.0f) scale = 1.0f;
    // A camera canvas whose camera draws into a texture covers the texture instead of the screen.
    const Camera* camera = textureCamera();
    Vector2 screen =
        camera ? Vector2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()))
               : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: a 1920x1080 screen at scale 2 gives a 960x540 rectangle scaled by
    // 2, centered at (960, 540), so world units match pixels.
    rt->SetSizeDelta(screen / scale);
    rt->SetLocalRotation(Quaternion());
    rt->SetLocalScale({scale, scale, scale});
    rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

Camera* Canvas::textureCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // The root's own mode is read, since a nested canvas's stored mode has no effect.
    if (!root || root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    Component* named = root->worldCamera();
    // A template's reference names the camera's object, which gives its first part.
    auto* camera = named ? dynamic_cast<Camera*>(named) : nullptr;
    if (!camera && named) camera = named->GetComponent<Camera>();
    // A camera without a target texture gives null, and FitToScreen then uses the screen size.
    return camera && camera->targetTexture ? camera : nullptr;
}

void Canvas::ForceUpdateCanvases() {
    for (GameObject* root : World::RootObjects()) {
        if (!root->activeInHierarchy()) continue;
        for (Canvas* c : root->GetComponentsInChildren<Canvas>()) {
            if (c->enabled() && c->isRootCanvas()) c->FitToScreen();
        }
    }
    // Runs once, after the roots are fitted, because layouts may depend on their sizes.
    LayoutRebuilder::RebuildPending();
}

void Canvas::OnEnable() { FitToScreen(); }

void Canvas::LateUpdate() {
    FitToScreen();
    LayoutRebuilder::RebuildPending();
}

void Canvas::Fields(FieldVisitor& v) {
    v.Enum("renderMode", renderMode_, RenderModeNames);
    v.Field("overrideSorting", overrideSorting_);
    v.Field("sortingOrder", sortingOrder_);
    v.Field("planeDistance", planeDistance_);
    v.Field("scaleFactor", scaleFactor_);
    v.Ref("worldCamera", worldCamera_);
    // Reading writes the fields directly, past the setters that would announce the change.
    if (v.reading()) World::HierarchyChanged();
}

}  // namespace engine
