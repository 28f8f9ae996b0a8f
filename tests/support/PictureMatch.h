#pragma once
#include <gtest/gtest.h>

#include "engine/ui/UiRenderer.h"

namespace testsupport {

// Whether two pictures of the same frame agree as the CPU painter and the GPU may draw it: every
// channel of every pixel within `levels` of the other (the GPU rounds a colour and its alpha to
// 8 bits before it blends, and each product after; the painter rounds once), but for at most
// `strays` pixels, where a pixel centre lies on a shape's very edge and the two sides' float
// arithmetic puts it on either side.
::testing::AssertionResult PicturesAgree(const engine::ScreenImage& painted, const engine::ScreenImage& drawn,
                                         int levels = 3, int strays = 0);

}  // namespace testsupport
