/*
 * Builds a Bullet shape from vertex and index lists, either as a convex hull or as a triangle mesh
 * with a bounding volume tree. The setters store data and mark the shape dirty; checking happens
 * in BuildShape, which logs and returns null for unusable input. Scale is multiplied into the
 * vertices, so a new scale means a new shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Constructor and destructor are defined here because the header only forward-declares
// btTriangleMesh, and destroying the unique_ptr to it needs the full type.
MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetConvex(bool on) {
    convex_ = on;
    MarkShapeDirty();
}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildConvexHull(const glm::vec3& scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which recalcLocalAabb then does once for all
    // points.
    for (const glm::vec3& v : vertices_) hull->addPoint(physics::ToBt(v * scale), false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const glm::vec3& scale) {
    if (vertices_.size() < 3) {
        Log::Error("MeshCollider on '{}' has {} vertices; it needs at least 3 and is left out", name(),
                   vertices_.size());
        return nullptr;
    }
    // The owner must be settled before the shape is built, since it decides between hull and mesh.
    // Triggers stay out of a body's compound, so they may keep their triangles.
    const bool onBody = attachedRigidbody() != nullptr && !isTrigger();
    if (convex_ || onBody) {
        if (!convex_)
            Log::Warning(
                "MeshCollider on '{}' belongs to a rigid body and is not convex: it collides as its convex "
                "hull",
                name());
        return BuildConvexHull(scale);
    }
    if (triangles_.empty() || triangles_.size() % 3 != 0) {
        Log::Error(
            "MeshCollider on '{}': the triangle list has {} indices, not a positive multiple of 3; left out",
            name(), triangles_.size());
        return nullptr;
    }
    auto mesh = std::make_unique<btTriangleMesh>();
    const int n = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // One bad index rejects the whole mesh: with 4 vertices only 0..3 are valid. mesh_ has not
        // been touched yet, so an earlier shape that reads it keeps its data.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            Log::Error("MeshCollider on '{}': triangle {} names a vertex outside 0..{}; left out", name(),
                       i / 3, n - 1);
            return nullptr;
        }
        mesh->addTriangle(physics::ToBt(vertices_[static_cast<std::size_t>(a)] * scale),
                          physics::ToBt(vertices_[static_cast<std::size_t>(b)] * scale),
                          physics::ToBt(vertices_[static_cast<std::size_t>(c)] * scale));
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    mesh_ =
        std::move(mesh);  // read by the shape; the old shape was taken out of the world before this rebuild
    return shape;
}

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    f.Inherit<Collider>();
    f("convex", &MeshCollider::convex_);
    f("vertices", &MeshCollider::vertices_);
    f("triangles", &MeshCollider::triangles_);
}

ZEN_COMPONENT(MeshCollider);

}  // namespace engine
