/*
 * Connects sprite changes to layout: the preferred size comes from the sprite, so a new one asks
 * for a rebuild, while setting the same one again does nothing.
 */
#include "engine/ui/Image.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // Joins the anchors first, since the size delta equals the actual size only when they
    // coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size());
}

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("sprite", sprite_);
    v.Enum("imageType", type_, TypeNames);
    v.Enum("fillMethod", fillMethod_, FillMethodNames);
    v.Field("fillAmount", fillAmount_);
    v.Field("fillOrigin", fillOrigin_);
    v.Field("fillClockwise", fillClockwise_);
    v.Field("preserveAspect", preserveAspect_);
    v.Field("fillCenter", fillCenter_);
    // Reading writes the member directly, bypassing the clamp in SetFillAmount.
    if (v.reading()) fillAmount_ = Mathf::Clamp01(fillAmount_);
}

}  // namespace engine
