#pragma once
#include "foundation/UIMaterialDriver.h"

// Copies hand-set or animated blend values into the UI material's properties every frame. The
// accessors named after each property read and write the material itself (0 without one).
class GMFX_Anim_Manual : public UIMaterialDriver {
  public:
    float AnimPosX = 0.0f;
    float AnimPosY = 0.0f;
    float AnimRotation = 0.0f;
    float AnimScale = 1.0f;
    float AnimShrpen = 1.0f;
    float AnimBrighten = 1.0f;
    float AnimFlowtime = 0.0f;
    float AnimTransparency = 1.0f;

    float BldPosX() const;
    void BldPosX(float value);
    float BldPosY() const;
    void BldPosY(float value);
    float BldRot() const;
    void BldRot(float value);
    float BldScl() const;
    void BldScl(float value);
    float BldSha() const;
    void BldSha(float value);
    float BldBrt() const;
    void BldBrt(float value);
    float FlowTm() const;
    void FlowTm(float value);
    float MaskOp() const;
    void MaskOp(float value);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;
};
