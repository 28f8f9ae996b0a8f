/*
 * Pushes the public Anim values into the material properties each frame, through setters that pair
 * Set with a fixed property name. The flow is one way: Update overwrites what a direct setter call
 * wrote, so a lasting change has to go to the Anim field. The getters read back what the material
 * holds, which can differ from the field until the next Update.
 */
#include "foundation/GMFX_Anim_Manual.h"

#include "engine/FieldVisitor.h"

void GMFX_Anim_Manual::Update() {
    // Without an animat nothing is pushed, so values written through the setters stay in place.
    if (!animat()) return;
    BldPosX(AnimPosX);
    BldPosY(AnimPosY);
    BldRot(AnimRotation);
    BldScl(AnimScale);
    BldSha(AnimShrpen);
    BldBrt(AnimBrighten);
    FlowTm(AnimFlowtime);
    MaskOp(AnimTransparency);
}

float GMFX_Anim_Manual::BldPosX() const { return Get("_BldPosX"); }
void GMFX_Anim_Manual::BldPosX(float value) { Set("_BldPosX", value); }
float GMFX_Anim_Manual::BldPosY() const { return Get("_BldPosY"); }
void GMFX_Anim_Manual::BldPosY(float value) { Set("_BldPosY", value); }
float GMFX_Anim_Manual::BldRot() const { return Get("_BldRot"); }
void GMFX_Anim_Manual::BldRot(float value) { Set("_BldRot", value); }
float GMFX_Anim_Manual::BldScl() const { return Get("_BldScl"); }
void GMFX_Anim_Manual::BldScl(float value) { Set("_BldScl", value); }
float GMFX_Anim_Manual::BldSha() const { return Get("_BldSha"); }
void GMFX_Anim_Manual::BldSha(float value) { Set("_BldSha", value); }
float GMFX_Anim_Manual::BldBrt() const { return Get("_BldBrt"); }
void GMFX_Anim_Manual::BldBrt(float value) { Set("_BldBrt", value); }
float GMFX_Anim_Manual::FlowTm() const { return Get("_FlowTm"); }
void GMFX_Anim_Manual::FlowTm(float value) { Set("_FlowTm", value); }
float GMFX_Anim_Manual::MaskOp() const { return Get("_MaskOp"); }
void GMFX_Anim_Manual::MaskOp(float value) { Set("_MaskOp", value); }

// The visitor gets these strings as the field names, so they have to stay as spelled for data
// keyed by them.
void GMFX_Anim_Manual::Fields(engine::FieldVisitor& v) {
    v.Field("AnimPosX", AnimPosX);
    v.Field("AnimPosY", AnimPosY);
    v.Field("AnimRotation", AnimRotation);
    v.Field("AnimScale", AnimScale);
    v.Field("AnimShrpen", AnimShrpen);
    v.Field("AnimBrighten", AnimBrighten);
    v.Field("AnimFlowtime", AnimFlowtime);
    v.Field("AnimTransparency", AnimTransparency);
}
