#pragma once
// SphereCollider: a sphere of `radius` around `center`; under a non-uniform scale the largest
// scale axis wins (a sphere stays a sphere).
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);

    static void Describe(Fields<SphereCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
