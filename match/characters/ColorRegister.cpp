#include "match/characters/ColorRegister.h"

void ColorRegister::Initialize(int) {}

void ColorRegister::Destroy() {}
