/*
 * Compares two RGBA pictures pixel by pixel and reports how many pixels differ, by how much at
 * worst and where the first one lies. Sizes are checked first, since one index then reads both
 * buffers.
 */
#include "tests/support/PictureMatch.h"

#include <algorithm>
#include <cstdlib>

namespace testsupport {

::testing::AssertionResult PicturesAgree(const engine::ScreenImage& painted,
                                         const engine::ScreenImage& drawn) {
    constexpr int kLevels = 2;
    if (painted.width != drawn.width || painted.height != drawn.height ||
        painted.rgba.size() != drawn.rgba.size())
        return ::testing::AssertionFailure() << "painted " << painted.width << " x " << painted.height
                                             << ", drawn " << drawn.width << " x " << drawn.height;
    int off = 0, worst = 0;
    size_t first = 0;
    for (size_t i = 0; i < painted.rgba.size(); i += 4) {
        // A pixel is judged by its worst channel, alpha included, and counts once: differences of
        // 2, 0, 1, 2 pass, while 0, 0, 3, 0 make one bad pixel.
        int most = 0;
        for (size_t c = 0; c < 4; ++c)
            most = std::max(most, std::abs(painted.rgba[i + c] - drawn.rgba[i + c]));
        if (most <= kLevels) continue;
        // Four bytes make a pixel, so byte 1000 is pixel 250, which in a picture 100 wide is x 50,
        // y 2.
        if (off++ == 0) first = i / 4;
        worst = std::max(worst, most);
    }
    if (off == 0) return ::testing::AssertionSuccess();
    const int width = painted.width;
    return ::testing::AssertionFailure()
           << off << " pixels differ by more than " << kLevels << " levels, by up to " << worst
           << "; the first at x " << static_cast<int>(first) % width << ", y "
           << static_cast<int>(first) / width << " from the top";
}

}  // namespace testsupport
