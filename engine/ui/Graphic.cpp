/*
 * Gives a UI graphic its final colour, its fades and its pointer test. Fades change a separate
 * tint that Update moves along and finalColor multiplies in, so the colour that Fields stores is
 * untouched by them.
 */
#include "engine/ui/Graphic.h"

#include "engine/CachedCast.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return CachedCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

void Graphic::StartFade(Color target, float duration, bool ignoreTimeScale) {
    // Takes effect at once and ends a running fade; it also keeps a zero duration out of the
    // division in Update.
    if (duration <= 0.0f) {
        tint_ = target;
        fading_ = false;
        return;
    }
    // Starts from the tint as it is now, so interrupting a fade causes no jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // There is one fade at a time, so this holds alpha where it stands, even if an alpha fade was
    // under way.
    if (!useAlpha) target.a = tint_.a;
    StartFade(target, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    StartFade(tint_.WithAlpha(alpha), duration, ignoreTimeScale);
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    // With a duration of 0.5, 0.2 elapsed gives 0.4; the clamp stops a long frame from
    // overshooting.
    float t = Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t >= 1.0f) fading_ = false;
}

Color Graphic::finalColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::AlphaOf(gameObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screenPoint)) return false;
    // Filters on this object and on its ancestors can each refuse the point; disabled ones and
    // those about to be destroyed have no say.
    for (const GameObject* o = gameObject(); o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            auto* filter = CachedCast<const ICanvasRaycastFilter>(static_cast<const Component*>(c.get()));
            if (!filter || c->destroyRequested() || !c->enabled()) continue;
            // Groups are judged together below, honouring ignoreParentGroups.
            if (CachedCast<const CanvasGroup>(filter)) continue;
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
    }
    return CanvasGroup::AllowsRaycasts(gameObject());
}

void Graphic::Fields(FieldVisitor& v) {
    v.Field("color", color_);
    v.Field("raycastTarget", raycastTarget_);
    // Without a material nothing is written for it, while reading still has to look for the field.
    if (!v.reading() && !material_) return;
    std::string materialName = material_ ? material_->name : std::string();
    v.Field("material", materialName);
    // An empty name leaves the current material in place.
    if (v.reading() && !materialName.empty()) material_ = std::make_shared<Material>(materialName);
}

}  // namespace engine
