/*
 * Keeps the GPU copy of a mesh in step with its CPU arrays. After an edit MarkChanged sets dirty_,
 * the next Bind calls Upload, and Draw issues as many indices as Upload kept. Buffer names belong
 * to one GL context, and epoch_ records which: when GpuContext::Epoch() differs, Bind uploads
 * again and Release deletes nothing. Draw relies on a Bind that returned true.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/GpuContext.h"

namespace engine {
namespace {
// Interleaved vertex: 36 bytes. Colours travel as normalised bytes.
struct GpuVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};
// 12 + 12 + 8 + 4 bytes: this fails to compile if padding ever changes the layout.
static_assert(sizeof(GpuVertex) == 36);

// Adding 0.5 rounds to nearest instead of down: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Mesh::~Mesh() {
    Release();
}

void Mesh::MarkChanged() {
    dirty_ = true;
    if (positions.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    // Starting from a real vertex, not from zero, keeps the origin out of the bounds of a mesh
    // that lies away from it.
    boundsMin_ = boundsMax_ = positions[0];
    for (const auto& p : positions) {
        boundsMin_ = glm::min(boundsMin_, p);
        boundsMax_ = glm::max(boundsMax_, p);
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale. Scaling x by 2 turns
    // the edge (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0), whose dot
    // product is still 0.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform flips the winding; swap two corners so fronts stay fronts.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    // Short arrays are filled up to the vertex count first; otherwise the attributes appended
    // below would land on earlier vertices.
    normals.resize(positions.size(), glm::vec3(0, 1, 0));
    uvs.resize(positions.size(), glm::vec2(0.0f));
    colors.resize(positions.size(), glm::vec4(1.0f));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        const glm::vec3 n = i < other.normals.size() ? other.normals[i] : glm::vec3(0, 1, 0);
        normals.push_back(glm::normalize(normalMatrix * n));
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
        colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
    }
    // With base 10, triangle (0, 1, 2) becomes (10, 11, 12), or (10, 12, 11) when mirrored. One or
    // two leftover indices at the end are ignored.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    MarkChanged();
}

// Names from another epoch are forgotten, not deleted, because the current context may use the
// same numbers for other objects. An epoch_ of 0 means nothing is held.
void Mesh::Release() {
    if (epoch_ && epoch_ == GpuContext::Epoch()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
    vao_ = vbo_ = ibo_ = 0;
    epoch_ = 0;
}

void Mesh::Upload() {
    if (epoch_ != GpuContext::Epoch()) {
        vao_ = vbo_ = ibo_ = 0;  // names of a context that is gone
        epoch_ = 0;
    }
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        epoch_ = GpuContext::Epoch();
        // The vertex array must be bound before the calls below: it records the attribute layout,
        // the vertex buffer each attribute reads and the index buffer.
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    } else {
        glBindVertexArray(vao_);
        // The vertex array does not store the GL_ARRAY_BUFFER binding, so glBufferData needs it
        // set again; the index buffer comes back with the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    }
    std::vector<GpuVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        GpuVertex& v = vertices[i];
        const glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
        const glm::vec4 c = i < colors.size() ? colors[i] : glm::vec4(1.0f);
        v = {{positions[i].x, positions[i].y, positions[i].z},
             {n.x, n.y, n.z},
             {uv.x, uv.y},
             {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}};
    }
    // Indices that point past the vertices would read outside the buffer: they are dropped.
    std::vector<std::uint32_t> valid;
    valid.reserve(indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] < positions.size() && indices[i + 1] < positions.size() &&
            indices[i + 2] < positions.size()) {
            valid.insert(valid.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(valid.size() * sizeof(std::uint32_t)),
                 valid.data(), GL_STATIC_DRAW);
    // Counts only the indices kept, so Bind returns false when every triangle was dropped.
    uploadedIndices_ = valid.size();
    dirty_ = false;
}

bool Mesh::Bind() {
    if (!GpuContext::Alive() || positions.empty() || indices.empty()) return false;
    if (dirty_ || epoch_ != GpuContext::Epoch() || !vao_) {
        Upload();
    } else {
        glBindVertexArray(vao_);
    }
    return uploadedIndices_ > 0;
}

void Mesh::Draw() const {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(uploadedIndices_), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
