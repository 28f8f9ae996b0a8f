#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class RawImage;
}

// A window of a raw image for the match gauges: `offset` is the share of the texture cut away
// (the gauges write 1 - fill), the image keeps the native size of what is left, and it sits in an
// m_Size high window on the upper or lower side.
class UIRawImageUV : public UIBase, public engine::Authored {
  public:
    int m_Size = 0;
    engine::Handle<engine::RawImage> m_RawImage;
    bool isUpperSide = false;

    float offset() const { return m_offset; }
    // A different value is stored and applied at once.
    void SetOffset(float value);
    float posRate() const { return m_posRate; }
    // Stored only; ApplyPosRate places it.
    void SetPosRate(float value) { m_posRate = value; }
    int upperVal() const { return isUpperSide ? 1 : -1; }

    void ApplyRawImage();
    void ApplyPosRate();
    void ApplyPos();

    void Fields(engine::FieldVisitor& v) override;

  private:
    float m_offset = 0.5f;
    float m_posRate = 0.0f;
};
