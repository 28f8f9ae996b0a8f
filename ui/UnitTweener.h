#pragma once
#include "ui/ColorRegister.h"
#include "ui/TweenListPlayer.h"

namespace Unit {

// Colour ids of the unit tween lists resolve through the skin colour register.
struct SkinRegisterColors {
    static engine::Color Get(int id) { return ColorRegister::GetColor(id); }
};

// The unit widgets' tween list player.
class UnitTweener : public TweenListPlayer<SkinRegisterColors> {};

}  // namespace Unit
