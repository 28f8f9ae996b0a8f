/*
 * Fits the rectangle to the texture and visits the image's fields after those of Graphic.
 */
#include "engine/ui/RawImage.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // Joined anchors remove stretching, so the size delta is the full size: a 256-wide texture
    // with a uv width of 0.5 gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(texture_->width()) * uvRect_.width,
                      static_cast<float>(texture_->height()) * uvRect_.height});
}

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("texture", texture_);
    v.Field("uvRect", uvRect_);
}

}  // namespace engine
