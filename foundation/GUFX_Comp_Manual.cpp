/*
 * Copies sub-texture values and two colours from public fields into numbered material properties
 * each frame. Each accessor pair fixes one property name, with floats going through Get and Set
 * and colours through GetColor and SetColor. Update rewrites all ten properties, so a value set
 * directly through an accessor lasts only until the next Update that runs; change the field
 * instead.
 */
#include "foundation/GUFX_Comp_Manual.h"

#include "engine/FieldVisitor.h"

void GUFX_Comp_Manual::Update() {
    // Without an animat the fields are not copied and the material keeps what it has.
    if (!animat()) return;
    SubCont1(SubtexPosX);
    SubCont2(SubtexPosY);
    SubCont3(SubtexScaleX);
    SubCont4(SubtexScaleY);
    SubCont5(SubtexRot);
    // The numbers in the property names do not follow the field order: the time shift goes to
    // _VarCont8, while sharpness and brightness go to _VarCont1 and _VarCont2. This pairing lives
    // only in Update.
    VarCont8(TimeShift);
    VarCont1(SubtexSharpen);
    VarCont2(SubtexBright);
    SubCol1(ColorMask);
    VarCol1(ColorTail);
}

float GUFX_Comp_Manual::SubCont1() const { return Get("_SubCont1"); }
void GUFX_Comp_Manual::SubCont1(float value) { Set("_SubCont1", value); }
float GUFX_Comp_Manual::SubCont2() const { return Get("_SubCont2"); }
void GUFX_Comp_Manual::SubCont2(float value) { Set("_SubCont2", value); }
float GUFX_Comp_Manual::SubCont3() const { return Get("_SubCont3"); }
void GUFX_Comp_Manual::SubCont3(float value) { Set("_SubCont3", value); }
float GUFX_Comp_Manual::SubCont4() const { return Get("_SubCont4"); }
void GUFX_Comp_Manual::SubCont4(float value) { Set("_SubCont4", value); }
float GUFX_Comp_Manual::SubCont5() const { return Get("_SubCont5"); }
void GUFX_Comp_Manual::SubCont5(float value) { Set("_SubCont5", value); }
float GUFX_Comp_Manual::VarCont8() const { return Get("_VarCont8"); }
void GUFX_Comp_Manual::VarCont8(float value) { Set("_VarCont8", value); }
float GUFX_Comp_Manual::VarCont1() const { return Get("_VarCont1"); }
void GUFX_Comp_Manual::VarCont1(float value) { Set("_VarCont1", value); }
float GUFX_Comp_Manual::VarCont2() const { return Get("_VarCont2"); }
void GUFX_Comp_Manual::VarCont2(float value) { Set("_VarCont2", value); }
engine::Color GUFX_Comp_Manual::SubCol1() const { return GetColor("_SubCol1"); }
void GUFX_Comp_Manual::SubCol1(engine::Color value) { SetColor("_SubCol1", value); }
engine::Color GUFX_Comp_Manual::VarCol1() const { return GetColor("_VarCol1"); }
void GUFX_Comp_Manual::VarCol1(engine::Color value) { SetColor("_VarCol1", value); }

// Lists the same ten fields that Update copies; a new field needs an entry here for the visitor to
// see it and a line in Update to reach the material.
void GUFX_Comp_Manual::Fields(engine::FieldVisitor& v) {
    v.Field("SubtexPosX", SubtexPosX);
    v.Field("SubtexPosY", SubtexPosY);
    v.Field("SubtexScaleX", SubtexScaleX);
    v.Field("SubtexScaleY", SubtexScaleY);
    v.Field("SubtexRot", SubtexRot);
    v.Field("TimeShift", TimeShift);
    v.Field("SubtexSharpen", SubtexSharpen);
    v.Field("SubtexBright", SubtexBright);
    v.Field("ColorMask", ColorMask);
    v.Field("ColorTail", ColorTail);
}
