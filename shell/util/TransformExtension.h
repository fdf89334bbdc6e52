#pragma once
// Helpers on the scene hierarchy.

#include <vector>

#include "engine/core/Transform.h"

class TransformExtension {
public:
    TransformExtension() = delete;

    // The direct children of `parent`, in order (not their descendants).
    static std::vector<engine::Transform*> GetImmediateChildren(const engine::Transform& parent);
};
