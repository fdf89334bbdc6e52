/*
 * Of walks the vehicle's hierarchy, takes the corners of each box into the vehicle's space through
 * AddBox, and grows one axis-aligned box with Add. Mesh bounds are consulted only if no solid
 * collider contributed a point.
 */
#include "camera/VehicleBounds.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace camera {

namespace {

// Adds the eight corners of a local box of `object` to the bounds, in `root`'s space.
template <typename AddFn>
void AddBox(const engine::Transform& root, const engine::Transform& object, const glm::vec3& mn,
            const glm::vec3& mx, AddFn&& add) {
    // The bits of i pick the side on x, y and z: i = 5 gives max x, min y, max z. Eight corners
    // are needed because a rotated child's box is no longer aligned with the root's axes.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
        add(root.InverseTransformPoint(object.TransformPoint(corner)));
    }
}

}  // namespace

VehicleBounds VehicleBounds::Of(const engine::GameObject& vehicle) {
    VehicleBounds b;
    const engine::Transform& root = vehicle.transform();
    auto add = [&b](const glm::vec3& p) { b.Add(p); };
    for (engine::BoxCollider* box : vehicle.GetComponentsInChildren<engine::BoxCollider>(true)) {
        // Trigger volumes can reach well past the bodywork and would inflate the box.
        if (box->isTrigger()) continue;
        const glm::vec3 half = box->size() * 0.5f;
        AddBox(root, box->transform(), box->center() - half, box->center() + half, add);
    }
    if (!b.Empty()) return b;
    for (engine::MeshRenderer* r : vehicle.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const auto& mesh = r->sharedMesh();
        if (!mesh) continue;
        AddBox(root, r->transform(), mesh->boundsMin(), mesh->boundsMax(), add);
    }
    return b;
}

float VehicleBounds::Size() const { return glm::length(max - min); }

void VehicleBounds::Add(const glm::vec3& point) {
    // The first point replaces the zero defaults; otherwise the box would always include the
    // origin.
    if (!found_) {
        min = max = point;
        found_ = true;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace camera
