#pragma once
#include "engine/Color.h"
#include "foundation/UIMaterialDriver.h"

// Copies the hand-set or animated sub-texture placement, sharpness, brightness, time shift and
// two colours into the UI material's properties every frame. The accessors named after each
// property read and write the material itself (0, or a colour of zeros, without one).
class GUFX_Comp_Manual : public UIMaterialDriver {
  public:
    float SubtexPosX = 0.0f;
    float SubtexPosY = 0.0f;
    float SubtexScaleX = 1.0f;
    float SubtexScaleY = 1.0f;
    float SubtexRot = 0.0f;
    float TimeShift = 0.0f;
    float SubtexSharpen = 1.0f;
    float SubtexBright = 1.0f;
    engine::Color ColorMask = engine::Color::white();
    engine::Color ColorTail = engine::Color::white();

    float SubCont1() const;
    void SubCont1(float value);
    float SubCont2() const;
    void SubCont2(float value);
    float SubCont3() const;
    void SubCont3(float value);
    float SubCont4() const;
    void SubCont4(float value);
    float SubCont5() const;
    void SubCont5(float value);
    float VarCont8() const;
    void VarCont8(float value);
    float VarCont1() const;
    void VarCont1(float value);
    float VarCont2() const;
    void VarCont2(float value);
    engine::Color SubCol1() const;
    void SubCol1(engine::Color value);
    engine::Color VarCol1() const;
    void VarCol1(engine::Color value);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Update() override;
};
