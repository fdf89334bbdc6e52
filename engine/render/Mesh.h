#pragma once
// Mesh: triangles with positions, normals, UVs and vertex colours, kept on the CPU and
// uploaded to one vertex buffer + index buffer on first draw (again after a change, or in a
// new GL context).
//
// Vertex colour: rgb is the surface colour; alpha is the paint mask — how much the material's
// base colour tints that vertex (1: takes the material colour, as a car's paint does; 0: keeps
// its own colour, as its windows and tyres do). Vertex colours never make a surface transparent;
// the material's alpha does.
//
// Winding: the front face of a triangle (a, b, c) is the side cross(b - a, c - a) points to.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // missing entries read as +Y
    std::vector<glm::vec2> uvs;      // missing entries read as (0, 0)
    std::vector<glm::vec4> colors;   // missing entries read as white, fully paintable
    std::vector<std::uint32_t> indices;

    // Call after editing the arrays: recomputes the bounds and schedules a new upload.
    void MarkChanged();
    // Appends another mesh's triangles moved by `transform` (normals follow).
    void Append(const Mesh& other, const glm::mat4& transform);

    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }
    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    // Binds the vertex array in the live context, uploading first when needed. False for an
    // empty mesh or when no context is current.
    bool Bind();
    // Draws every triangle (the mesh must be bound).
    void Draw() const;

private:
    void Upload();
    void Release();
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::uint32_t epoch_ = 0;
    bool dirty_ = true;
    std::size_t uploadedIndices_ = 0;
};

}  // namespace engine
