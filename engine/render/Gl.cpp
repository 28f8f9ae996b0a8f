/*
 * Fills the global GL function pointers from GLVND's library once a process; a failure is
 * remembered too, so later calls return false without trying again.
 */
#include "engine/render/Gl.h"

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace engine::render {

bool LoadGl() {
    static const bool loaded = [] {
        SharedLibrary library("libOpenGL.so.0");
#define BASEBALL_GL_BIND(type, name) library.Bind(name, #name);
        BASEBALL_GL_FUNCTIONS(BASEBALL_GL_BIND)
#undef BASEBALL_GL_BIND
        if (!library.ok()) Log::Error("[Gl] no drawing: {}", library.error());
        return library.ok();
    }();
    return loaded;
}

}  // namespace engine::render
