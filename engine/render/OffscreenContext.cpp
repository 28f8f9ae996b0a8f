/*
 * Gives each thread one EGL context that has no window surface, lent out between Bind and Release.
 * Bind makes it on first need, notes what was current, switches over, enlarges the framebuffer
 * when the picture needs more room and binds it; Release switches back. Once making the context
 * has failed on a thread, later calls there return null at once.
 */
#include "engine/render/OffscreenContext.h"

// EGL's functions are bound with the first offscreen context, as GL's are.
#define EGL_EGL_PROTOTYPES 0
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace engine::render {
namespace {

#define BASEBALL_EGL_FUNCTIONS(X)                          \
    X(PFNEGLBINDAPIPROC, eglBindAPI)                       \
    X(PFNEGLCHOOSECONFIGPROC, eglChooseConfig)             \
    X(PFNEGLCREATECONTEXTPROC, eglCreateContext)           \
    X(PFNEGLDESTROYCONTEXTPROC, eglDestroyContext)         \
    X(PFNEGLGETCURRENTCONTEXTPROC, eglGetCurrentContext)   \
    X(PFNEGLGETCURRENTDISPLAYPROC, eglGetCurrentDisplay)   \
    X(PFNEGLGETCURRENTSURFACEPROC, eglGetCurrentSurface)   \
    X(PFNEGLGETERRORPROC, eglGetError)                     \
    X(PFNEGLGETPLATFORMDISPLAYPROC, eglGetPlatformDisplay) \
    X(PFNEGLINITIALIZEPROC, eglInitialize)                 \
    X(PFNEGLMAKECURRENTPROC, eglMakeCurrent)

// With EGL's prototypes turned off its function names are free, so these pointers take them. They
// are null until LoadEgl has run.
#define BASEBALL_EGL_POINTER(type, name) type name = nullptr;
BASEBALL_EGL_FUNCTIONS(BASEBALL_EGL_POINTER)
#undef BASEBALL_EGL_POINTER

// Once a process; false (logged once) when GLVND's EGL or GL library or one of their functions is
// missing.
bool LoadEgl() {
    static const bool loaded = [] {
        SharedLibrary library("libEGL.so.1");
#define BASEBALL_EGL_BIND(type, name) library.Bind(name, #name);
        BASEBALL_EGL_FUNCTIONS(BASEBALL_EGL_BIND)
#undef BASEBALL_EGL_BIND
        if (!library.ok()) Log::Error("[OffscreenContext] no offscreen drawing: {}", library.error());
        return library.ok() && LoadGl();
    }();
    return loaded;
}

struct ThreadContext {
    std::unique_ptr<OffscreenContext> context;
    bool failed = false;
};

ThreadContext& Current() {
    thread_local ThreadContext current;
    return current;
}

}  // namespace

OffscreenContext* OffscreenContext::Bind(int width, int height) {
    ThreadContext& t = Current();
    if (t.failed) return nullptr;
    if (!t.context) {
        std::unique_ptr<OffscreenContext> made(new OffscreenContext());
        if (!made->Make()) {
            t.failed = true;
            return nullptr;
        }
        t.context = std::move(made);
    }
    OffscreenContext& c = *t.context;
    // Read before the switch below replaces them. There is one set of these fields, so a second
    // Bind before Release would overwrite what has to be put back.
    c.previousDisplay_ = eglGetCurrentDisplay();
    c.previousContext_ = eglGetCurrentContext();
    c.previousDraw_ = eglGetCurrentSurface(EGL_DRAW);
    c.previousRead_ = eglGetCurrentSurface(EGL_READ);
    // A failure here does not mark the thread as failed, so the next Bind tries again.
    if (!eglMakeCurrent(c.display_, EGL_NO_SURFACE, EGL_NO_SURFACE, c.context_)) {
        Log::Error("[OffscreenContext] the offscreen context cannot be made current (EGL error {:#x})",
                   eglGetError());
        return nullptr;
    }
    // Each side only grows: 800x600 followed by 600x900 gives 800x900, and a later 700x700 fits
    // without new storage. The picture may therefore cover just part of the framebuffer.
    if (width > c.width_ || height > c.height_)
        c.Resize(std::max(width, c.width_), std::max(height, c.height_));
    glBindFramebuffer(GL_FRAMEBUFFER, c.framebuffer_);
    return &c;
}

void OffscreenContext::Release() {
    // When nothing was current there may be no previous display to name either, so the context is
    // let go through its own display.
    if (previousContext_ != EGL_NO_CONTEXT)
        eglMakeCurrent(previousDisplay_, previousDraw_, previousRead_, previousContext_);
    else
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool OffscreenContext::Make() {
    if (!LoadEgl()) return false;
    auto fail = [](const char* step) {
        Log::Error("[OffscreenContext] no offscreen drawing: {} failed (EGL error {:#x})", step,
                   eglGetError());
        return false;
    };
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) return fail("the surfaceless display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display_, &major, &minor)) {
        display_ = nullptr;
        return fail("eglInitialize");
    }
    // The bound API is a setting of the thread and decides what eglCreateContext makes; EGL starts
    // out with OpenGL ES, so this has to come first.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("eglBindAPI");
    const EGLint configWanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // EGL can succeed and still match no config, hence the check of the count as well.
    if (!eglChooseConfig(display_, configWanted, &config, 1, &configs) || configs < 1)
        return fail("eglChooseConfig");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) return fail("eglCreateContext");
    return true;
}

void OffscreenContext::Resize(int width, int height) {
    // The GL names are made once and kept; later calls only give the renderbuffers new storage,
    // which loses their old contents.
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    width_ = width;
    height_ = height;
}

// The display stays initialised to the end of the process: Mesa unloads its driver on terminate
// and loses track of what it had allocated there, and another thread may still draw on it.
OffscreenContext::~OffscreenContext() {
    // Null when Make stopped before creating a context, as for the object Bind discards after a
    // failure.
    if (!context_) return;
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace engine::render
