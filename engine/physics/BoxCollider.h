#pragma once
// BoxCollider: a box of `size` (full extents, local units) around `center`.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& s);

    static void Describe(Fields<BoxCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale) override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
