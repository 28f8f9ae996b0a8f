/*
 * Crops a raw image to a share of its texture and places it in a window of m_Size height.
 * ApplyRawImage sets the crop and the element size; ApplyPos reads that size, so it belongs after
 * it.
 */
#include "ui/UIRawImageUV.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

// Four decimal places, ties to even.
float Round4(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10000.0) / 10000.0);
}

}  // namespace

void UIRawImageUV::SetOffset(float value) {
    if (value == m_offset) return;
    m_offset = value;
    ApplyRawImage();
}

void UIRawImageUV::ApplyRawImage() {
    if (!m_RawImage) return;
    engine::Rect uv = m_RawImage->uvRect();
    // An offset of 0.25 gives a height of 0.75; the lower side leaves y as it was.
    if (isUpperSide) uv.y = m_offset;
    uv.height = Round4(1.0f - m_offset);
    m_RawImage->SetUvRect(uv);
    m_RawImage->SetNativeSize();
}

void UIRawImageUV::ApplyPosRate() {
    if (!m_RawImage) return;
    engine::Transform* t = m_RawImage->transform();
    engine::Vector3 p = t->localPosition();
    float size = static_cast<float>(m_Size);
    // Rate 0 gives -size / 2, 0.5 the centre and 1 gives +size / 2.
    t->SetLocalPosition({p.x, m_posRate * size - 0.5f * size, p.z});
}

void UIRawImageUV::ApplyPos() {
    if (!m_RawImage) return;
    engine::Transform* t = m_RawImage->transform();
    engine::Vector3 p = t->localPosition();
    // A window of 200 with an image 150 high gives 25.
    float y = (static_cast<float>(m_Size) - m_RawImage->rectTransform()->rect().height) * 0.5f;
    t->SetLocalPosition({p.x, isUpperSide ? y : -y, p.z});
}

void UIRawImageUV::Fields(engine::FieldVisitor& v) {
    v.Field("m_Size", m_Size);
    v.Ref("m_RawImage", m_RawImage);
    v.Field("offset", m_offset);
    v.Field("posRate", m_posRate);
    v.Field("isUpperSide", isUpperSide);
}
