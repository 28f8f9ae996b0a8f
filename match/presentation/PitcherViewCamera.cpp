/*
 * Hands the shared view setup this camera's table values and the pitcher's hand sign.
 */
#include "match/presentation/PitcherViewCamera.h"

#include "match/presentation/PitcherViewCameraTBL.h"

void PitcherViewCamera::Setup(engine::GameObject*) {
    SetupView(PitcherViewCameraTBL::Inst().data, PitcherHandSign());
}
