#pragma once
// Every GL call of the renderer goes straight to GLVND's core entry points: the same calls serve a
// window's context and the offscreen one.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
