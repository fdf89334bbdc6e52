/*
 * Holds the sim's extensions in registration order; a function-local static makes the list exist
 * even when another file's static initializer registers first.
 */
#include "app/SimOptions.h"

namespace {
std::vector<SimExtension>& Registry() {
    static std::vector<SimExtension> r;
    return r;
}
}  // namespace

void RegisterSimExtension(SimExtension ext) { Registry().push_back(std::move(ext)); }
const std::vector<SimExtension>& SimExtensions() { return Registry(); }

std::any SimSceneArgument() {
    for (const SimExtension& ext : Registry()) {
        if (!ext.sceneArgument) continue;
        // The first argument with a value wins.
        if (std::any argument = ext.sceneArgument(); argument.has_value()) return argument;
    }
    return {};
}
