/*
 * Compiles a vertex and a fragment body behind a common dialect header, links them into one GL
 * program and passes uniform values to it. Build must succeed before the program is of use, and
 * Use must come before Set, since the values go to whichever program is bound. The context epoch
 * stored at creation tells Release whether the program id still belongs to the live context.
 * Failures leave the object without a program and the reason in error_.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/GpuContext.h"

namespace engine {
namespace {
// GL's reported length includes the terminating zero. The buffer holds at least one zero, so an
// absent log gives an empty string.
std::string InfoLog(unsigned object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}
}  // namespace

Shader::~Shader() {
    Release();
}

void Shader::Release() {
    // A program id has meaning only in the context that made it; after an epoch change the same
    // number could name another object, so it is just forgotten.
    if (program_ && epoch_ == GpuContext::Epoch()) glDeleteProgram(program_);
    program_ = 0;
    epoch_ = 0;
    locations_.clear();
}

bool Shader::Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody) {
    return Build(name, vertexBody, fragmentBody, GpuContext::IsGles());
}

bool Shader::Build(const std::string& name, const std::string& vertexBody, const std::string& fragmentBody,
                   bool gles) {
    // The old program goes first, so a failed rebuild leaves the shader invalid instead of running
    // the earlier code.
    Release();
    name_ = name;
    error_.clear();
    if (!GpuContext::Alive()) {
        error_ = "no GL context";
        return false;
    }
    const std::string header = GpuContext::GlslHeader(gles);
    const unsigned vs = Compile(GL_VERTEX_SHADER, header + vertexBody);
    // The fragment stage is skipped once the vertex stage fails, which keeps the vertex log in
    // error_.
    const unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, header + fragmentBody) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    epoch_ = GpuContext::Epoch();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log has to be read before Release deletes the program.
        error_ = "shader '" + name + "' does not link: " + InfoLog(program_, true);
        Release();
        return false;
    }
    return true;
}

// Returns 0 on failure with error_ set; otherwise the caller must delete the shader.
unsigned Shader::Compile(unsigned stage, const std::string& source) {
    const unsigned s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error_ = "shader '" + name_ + "' (" + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                 ") does not compile: " + InfoLog(s, false);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

void Shader::Use() const {
    glUseProgram(program_);
}

int Shader::Location(const char* uniform) {
    if (!program_) return -1;
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    // A missing uniform's -1 is cached too, so GL is asked once per name. Release empties the
    // cache because a new link may assign other locations.
    const int loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void Shader::Set(int l, float v) const {
    glUniform1f(l, v);
}
void Shader::Set(int l, int v) const {
    glUniform1i(l, v);
}
void Shader::Set(int l, const glm::vec2& v) const {
    glUniform2fv(l, 1, glm::value_ptr(v));
}
void Shader::Set(int l, const glm::vec3& v) const {
    glUniform3fv(l, 1, glm::value_ptr(v));
}
void Shader::Set(int l, const glm::vec4& v) const {
    glUniform4fv(l, 1, glm::value_ptr(v));
}
void Shader::Set(int l, const glm::mat3& v) const {
    // glm stores matrices by column, as GL expects, hence no transpose.
    glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(v));
}
void Shader::Set(int l, const glm::mat4& v) const {
    glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(v));
}
// `v` is dereferenced, so it must not be null, and `count` vectors must lie contiguously behind
// it.
void Shader::Set(int l, const glm::vec4* v, int count) const {
    glUniform4fv(l, count, glm::value_ptr(*v));
}

}  // namespace engine
