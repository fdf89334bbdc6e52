#pragma once
// CapsuleCollider: a capsule of `radius` and total `height` (end to end, caps included) along
// the local axis `direction` (0 = X, 1 = Y, 2 = Z) around `center`.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

    static void Describe(Fields<CapsuleCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
