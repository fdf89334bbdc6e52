/*
 * Returns the child list by value, so a caller can reparent children while looping over its copy.
 */
#include "shell/util/TransformExtension.h"

std::vector<engine::Transform*> TransformExtension::GetImmediateChildren(const engine::Transform& parent) {
    return parent.children();
}
