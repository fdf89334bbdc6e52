/*
 * Draws a finished UiDrawList with one shader program, one vertex buffer and one draw call per
 * command. Draw records the GL state, builds its own GL objects the first time there is something
 * to draw, uploads the vertices in one go and puts the recorded state back at the end. Textures
 * are made when a command first needs them and stamped with the frame counter, which Sweep reads
 * to find stale ones. After Release the next Draw builds everything again.
 */
#include "engine/ui/gl/UiGlRenderer.h"

#include <SDL2/SDL_surface.h>
#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/GlyphRun.h"

namespace engine::ui {
namespace {
// Has no version line, as Init puts one in front to suit the context. Pixels map to clip space
// -1..1: x = 480 on a 1920 wide screen gives 0.25 * 2 - 1 = -0.5.
const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

constexpr std::uint64_t kKeepFrames = 300;  // about five seconds at 60 frames per second

// Returns 0 on failure, with the driver's message in log and the shader object already deleted.
GLuint Compile(GLenum type, const std::string& source, std::string& log) {
    GLuint s = glCreateShader(type);
    const char* src = source.c_str();
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[1024] = {};
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log = buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Leaves the new texture bound on the active unit, so callers must have chosen the unit
// beforehand.
GLuint Upload(int w, int h, const void* rgba, int pitchBytes) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows may be padded, so GL is told the real row length in pixels: a pitch of 512 bytes is 128
    // pixels, even if w is 125. It is set back to 0 below, so that later uploads take the row
    // length from their width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitchBytes / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return t;
}

// The state the UI pass changes, restored afterwards.
struct SavedState {
    GLint program, vao, arrayBuffer, texture, activeTexture, viewport[4], blendSrcRgb, blendDstRgb, blendSrcA, blendDstA;
    GLboolean blend, depth, cull, scissor;
    void Save() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // The texture binding belongs to a unit, and the UI uses unit 0. The caller's active unit
        // is read first, and unit 0 stays active afterwards, which the upload in Init relies on.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcA);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstA);
        blend = glIsEnabled(GL_BLEND);
        depth = glIsEnabled(GL_DEPTH_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
    }
    static void Set(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
    void Restore() const {
        glUseProgram(static_cast<GLuint>(program));
        glBindVertexArray(static_cast<GLuint>(vao));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        // Unit 0 is still active here, so its texture goes back before the caller's unit is
        // selected again.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcA), static_cast<GLenum>(blendDstA));
        Set(GL_BLEND, blend);
        Set(GL_DEPTH_TEST, depth);
        Set(GL_CULL_FACE, cull);
        Set(GL_SCISSOR_TEST, scissor);
    }
};
}  // namespace

// Succeeds or fails once: failed_ stays set, so a broken shader is not compiled and logged again
// every frame. Changes GL bindings, so Draw calls it after saving the state.
bool UiGlRenderer::Init() {
    if (ready_) return true;
    if (failed_) return false;
    const bool es = !epoxy_is_desktop_gl();
    const std::string header = es ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + kVertex, log);
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, header + kFragment, log) : 0;
    if (!vs || !fs) {
        Log::Error("UI shaders failed to compile; the UI is not drawn: {}", log);
        if (vs) glDeleteShader(vs);
        failed_ = true;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Shaders attached to a program are only marked for deletion here; GL frees them along with
    // the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[1024] = {};
        glGetProgramInfoLog(program_, sizeof buf, nullptr, buf);
        Log::Error("UI shaders failed to link; the UI is not drawn: {}", buf);
        glDeleteProgram(program_);
        program_ = 0;
        failed_ = true;
        return false;
    }
    screenLocation_ = glGetUniformLocation(program_, "uScreen");
    textureLocation_ = glGetUniformLocation(program_, "uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array has to be bound first, because it records the attribute setup. Each
    // glVertexAttribPointer also captures the buffer bound at that moment, so vbo_ comes before
    // them.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Plain-colour shapes sample this single white texel, which leaves the vertex colour
    // unchanged, so they need no shader of their own.
    white_ = Upload(1, 1, white, 4);
    ready_ = true;
    return true;
}

unsigned UiGlRenderer::TextureFor(const UiTextureRef& ref, bool& opaque) {
    opaque = false;
    if (ref.sprite) {
        Texture& t = sprites_[ref.sprite->uid];
        // The map lookup creates an entry with id 0 for a new sprite, and that marks it as not yet
        // uploaded. Later changes to the pixels under the same uid are not picked up while the
        // entry lives.
        if (!t.id) {
            const std::vector<std::uint8_t>& px = ref.sprite->rgba;
            t.id = Upload(ref.sprite->width, ref.sprite->height, px.data(), ref.sprite->width * 4);
            t.opaque = !px.empty();
            // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4; the
            // scan stops at the first value below 255.
            for (std::size_t i = 3; i < px.size() && t.opaque; i += 4) t.opaque = px[i] == 255;
        }
        t.lastFrame = frame_;
        opaque = t.opaque;
        return t.id;
    }
    if (ref.glyphs && ref.glyphs->surface) {
        Texture& t = glyphs_[ref.glyphs->id];
        if (!t.id) {
            SDL_Surface* s = ref.glyphs->surface;
            // SDL requires some surfaces to be locked before their pixels are read, so the lock
            // spans the upload.
            SDL_LockSurface(s);
            t.id = Upload(s->w, s->h, s->pixels, s->pitch);
            SDL_UnlockSurface(s);
        }
        // The opaque flag stays false for text, whose coverage is in alpha and needs blending.
        t.lastFrame = frame_;
        return t.id;
    }
    // Also reached by a glyph run without a surface.
    opaque = true;
    return white_;
}

void UiGlRenderer::Sweep() {
    auto sweep = [this](std::unordered_map<std::uint64_t, Texture>& m) {
        for (auto it = m.begin(); it != m.end();) {
            // A texture last drawn in frame 100 survives the sweep at 360 (260 frames) and goes at
            // 420 (320 frames). If it is needed again, TextureFor uploads it anew.
            if (frame_ - it->second.lastFrame > kKeepFrames) {
                glDeleteTextures(1, &it->second.id);
                it = m.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(sprites_);
    sweep(glyphs_);
}

bool UiGlRenderer::Draw(const UiDrawList& list, int fbW, int fbH, glm::vec2 screen) {
    ++frame_;
    // An empty list still counts as a frame, so textures go on ageing while no UI shows. It
    // returns before Init, so no GL objects are made until there is something to draw.
    if (list.commands().empty()) {
        if (ready_ && frame_ % 60 == 0) Sweep();
        return true;
    }
    if (fbW <= 0 || fbH <= 0 || screen.x <= 0 || screen.y <= 0) return false;
    SavedState saved;
    saved.Save();
    if (!Init()) {
        saved.Restore();
        return false;
    }
    glViewport(0, 0, fbW, fbH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are straight, so RGB is weighted by source alpha. Alpha itself uses GL_ONE: a
    // half-transparent shape over alpha 0 leaves 0.5, where weighting it again would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenLocation_, screen.x, screen.y);
    glUniform1i(textureLocation_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t bytes = list.vertices().size() * sizeof(UiVertex);
    // Reserves double the need so that a slowly growing UI does not reallocate every frame: 600
    // vertices of 32 bytes take 19200 bytes and reserve 38400, enough for 1200.
    if (bytes > vboCapacity_) {
        vboCapacity_ = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices().data());
    const float sx = static_cast<float>(fbW) / screen.x, sy = static_cast<float>(fbH) / screen.y;
    bool blending = true;
    for (const UiDrawCommand& cmd : list.commands()) {
        if (cmd.clip.enabled) {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so that partly covered edge pixels are kept: 10.4 to 20.2 at scale 1
            // becomes 10 to 21, a width of 11.
            const int x0 = static_cast<int>(cmd.clip.rect.x * sx), y0 = static_cast<int>(cmd.clip.rect.y * sy);
            const int x1 = static_cast<int>(cmd.clip.rect.xMax() * sx + 0.999f);
            const int y1 = static_cast<int>(cmd.clip.rect.yMax() * sy + 0.999f);
            // Masks that don't overlap can give an empty clip; glScissor rejects negative sizes,
            // so they are held at 0.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        bool opaque = false;
        glBindTexture(GL_TEXTURE_2D, TextureFor(cmd.texture, opaque));
        // An opaque texture at full vertex alpha blends to exactly its own colour: drawing it
        // without blending skips reading the framebuffer (a full-screen background on a software
        // renderer shades much faster).
        for (std::uint32_t i = 0; opaque && i < cmd.vertexCount; ++i)
            opaque = list.vertices()[cmd.firstVertex + i].color.a >= 1.0f;
        // Touches GL only when the blend state has to change; blending mirrors what GL currently
        // has.
        if (opaque != !blending) {
            blending = !opaque;
            if (blending) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(cmd.firstVertex), static_cast<GLsizei>(cmd.vertexCount));
    }
    if (frame_ % 60 == 0) Sweep();
    saved.Restore();
    return true;
}

// Does nothing before a successful Init, so a second call in a row is harmless.
void UiGlRenderer::Release() {
    if (!ready_) return;
    for (auto& [k, t] : sprites_) glDeleteTextures(1, &t.id);
    for (auto& [k, t] : glyphs_) glDeleteTextures(1, &t.id);
    sprites_.clear();
    glyphs_.clear();
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
    white_ = vbo_ = vao_ = program_ = 0;
    // The next vertex buffer starts with no storage; a leftover capacity would make Draw skip
    // glBufferData and write into nothing.
    vboCapacity_ = 0;
    ready_ = false;
}

}  // namespace engine::ui
