/*
 * Turns two shader sources into a linked program, compiling each stage on its own; a stage that
 * fails is logged and comes back as 0, which stops the build before linking.
 */
#include "engine/render/GlProgram.h"

#include <string>

#include "engine/Log.h"

namespace engine::render {
namespace {

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char words[1024] = {};
    glGetShaderInfoLog(shader, sizeof words, nullptr, words);
    Log::Error("[GlProgram] the {} shader of \"{}\" does not compile: {}",
               stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name, words);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool GlProgram::Build(std::string_view name, const char* vertex, const char* fragment) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
    // Both stages are compiled before either is checked, so one run logs the faults of both. GL
    // ignores a delete of 0, so there is no need to ask which one failed.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // While attached, the shaders are only marked for deletion; they go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    char words[1024] = {};
    glGetProgramInfoLog(id_, sizeof words, nullptr, words);
    Log::Error("[GlProgram] \"{}\" does not link: {}", name, words);
    glDeleteProgram(id_);
    id_ = 0;
    return false;
}

}  // namespace engine::render
