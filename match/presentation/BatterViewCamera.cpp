/*
 * Feeds the batter's view table to the shared view setup, mirrored by batting hand.
 */
#include "match/presentation/BatterViewCamera.h"

#include "match/presentation/BatterViewCameraTBL.h"

void BatterViewCamera::Setup(engine::GameObject*) {
    SetupView(BatterViewCameraTBL::Inst().data, BatterHandSign());
}
