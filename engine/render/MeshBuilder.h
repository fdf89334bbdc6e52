#pragma once
// MeshBuilder: assembles flat-shaded low-poly meshes from simple solids. Every face gets its own
// vertices with the face normal, which is what gives the stylised faceted look.
//
// Coordinates are the engine's: +X right, +Y up, +Z forward. Faces are given with the direction
// they face ("outward"); the builder winds them to match, so corner order never matters.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    MeshBuilder();

    // Colour of the faces that follow, and how much the material's base colour tints them
    // (0 keeps this colour: glass, tyres, markings; 1 takes the material colour: car paint).
    void SetColor(const glm::vec3& rgb, float paint = 0.0f);
    // Placement of the parts that follow, relative to the mesh origin.
    void SetTransform(const glm::mat4& m) { transform_ = m; }
    void ResetTransform() { transform_ = glm::mat4(1.0f); }
    const glm::mat4& transform() const { return transform_; }

    // A flat convex polygon facing `outward`, with UVs from `uvs` when given (same count).
    void Polygon(const std::vector<glm::vec3>& corners, const glm::vec3& outward,
                 const std::vector<glm::vec2>& uvs = {});
    void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
              const glm::vec3& outward);
    // A flat rectangle on the ground plane y (markings): x0..x1 by z0..z1, facing up.
    void GroundRect(float x0, float z0, float x1, float z1, float y);

    // Axis-aligned box (in the current placement). `bottom` false leaves out the face nobody sees.
    void Box(const glm::vec3& center, const glm::vec3& size, bool bottom = true);
    // A box whose top face is smaller than its base and may be shifted along z (cabins, roofs):
    // base at y0 with size baseXZ, top at y1 with size topXZ, the top's centre moved by topShiftZ.
    void Frustum(const glm::vec3& baseCenter, const glm::vec2& baseXZ, float height, const glm::vec2& topXZ,
                 float topShiftZ = 0.0f, bool bottom = false);
    // A side profile in the (z, y) plane, convex, extruded across x from x0 to x1.
    void ExtrudeProfile(const std::vector<glm::vec2>& profileZY, float x0, float x1);
    // Prism with `segments` sides around `axis` (unit), from `base` for `length`.
    void Cylinder(const glm::vec3& base, const glm::vec3& axis, float radius, float length, int segments,
                  bool caps = true);
    void Cone(const glm::vec3& base, float radius, float height, int segments);
    // Turns a profile of (radius, height) points, bottom to top, around the vertical axis through
    // `base`; a radius of 0 closes the shape at that end, and open ends get flat caps.
    void Lathe(const glm::vec3& base, const std::vector<glm::vec2>& radiusHeight, int segments);
    // A flat panel over the quad a-b-c-d (a planar face of a solid), shrunk by `inset` metres
    // from each edge and lifted `lift` metres along `outward` (windows, grilles, arches).
    void Panel(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
               const glm::vec3& outward, float inset, float lift);
    // A faceted ball (icosahedron, each vertex pushed in or out by up to `jitter` of the radius).
    void Blob(const glm::vec3& center, const glm::vec3& radii, float jitter, unsigned seed);

    std::size_t triangleCount() const { return mesh_->triangleCount(); }
    // Finishes the mesh (bounds computed). The builder is empty afterwards.
    std::shared_ptr<Mesh> Build(const std::string& name);

private:
    void Emit(const std::vector<glm::vec3>& worldCorners, const glm::vec3& normal,
              const std::vector<glm::vec2>& uvs);
    std::shared_ptr<Mesh> mesh_;
    glm::mat4 transform_{1.0f};
    glm::vec4 color_{1.0f};
};

}  // namespace engine
