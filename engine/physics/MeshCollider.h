#pragma once
// MeshCollider: a triangle mesh given as `vertices` (local positions) and `triangles` (three
// vertex indices per triangle). A `convex` mesh collides as the convex hull of its vertices and
// may belong to a moving body; a non-convex mesh is for static level geometry (on a rigid body
// it is used as its convex hull, with a warning).
#include <vector>

#include "engine/physics/Collider.h"

class btTriangleMesh;

namespace engine {

class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    bool convex() const { return convex_; }
    void SetConvex(bool on);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles);

    static void Describe(Fields<MeshCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;
    bool IsConvex() const override { return convex_; }

private:
    friend class physics::PhysicsWorld;
    std::unique_ptr<btCollisionShape> BuildConvexHull(const glm::vec3& scale) const;
    bool convex_ = false;
    std::vector<glm::vec3> vertices_;
    std::vector<int> triangles_;
    std::unique_ptr<btTriangleMesh> mesh_;  // kept alive for the triangle shape
};

}  // namespace engine
