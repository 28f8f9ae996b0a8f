/*
 * Passes a skin number above 0 to the colour table as its current one.
 */
#include "match/characters/ColorRegister.h"

#include "tables/ContentsColorTBL.h"

void ColorRegister::Initialize(int skinTID) { LoadSkinColor(skinTID); }

void ColorRegister::Destroy() {}

void ColorRegister::LoadSkinColor(int skinNo) {
    if (skinNo > 0) ContentsColorTBL::SetCurrent(skinNo);
}
