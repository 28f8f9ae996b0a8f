#pragma once
// Every GL call of the renderer goes straight to GLVND's core entry points: the same calls serve a
// window's context and the offscreen one.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

namespace engine::render {

// The bound 2D texture's filter both ways, its edges clamped: how every picture the renderer
// samples is read.
inline void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::render
