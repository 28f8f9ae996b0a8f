#pragma once
#include <gtest/gtest.h>

#include "engine/ui/UiRenderer.h"

namespace testsupport {

// Whether two pictures of the same frame agree as the CPU painter and the GPU may draw it: every
// channel of every pixel within two levels of the other. The GPU rounds a colour and its alpha to
// 8 bits before it blends and rounds the blend's products, where the painter rounds once, so one
// translucent layer may come out a level apart and two stacked ones (a shadow under its text, a
// gradient's colour sampled from its ramp) two.
::testing::AssertionResult PicturesAgree(const engine::ScreenImage& painted,
                                         const engine::ScreenImage& drawn);

}  // namespace testsupport
