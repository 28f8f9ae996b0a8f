/*
 * Tries once to open and initialize a surfaceless EGL display, then keeps that answer for the rest
 * of the process.
 */
#include "tests/support/Egl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace testsupport {

bool HasEglDevice() {
    static const bool found = [] {
        EGLDisplay display =
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        return display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor);
    }();
    return found;
}

}  // namespace testsupport
