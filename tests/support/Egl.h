#pragma once

namespace testsupport {

// Whether this machine has an EGL device to draw offscreen on (Mesa's surfaceless platform).
bool HasEglDevice();

}  // namespace testsupport

// Frames drawn offscreen need an EGL device; without one the test says so and is skipped.
#define REQUIRE_EGL_DEVICE()                                                                       \
    do {                                                                                           \
        if (!testsupport::HasEglDevice()) GTEST_SKIP() << "no EGL device: frames cannot be drawn"; \
    } while (0)
