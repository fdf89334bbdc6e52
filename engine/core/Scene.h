#pragma once
#include <string>

namespace engine {

// A loaded scene. Handles are unique per load; the build index is the scene's position in the
// build list (-1 for scenes that are not in it, such as the keep-across-loads scene).
struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    bool IsValid() const { return handle != 0; }
};

enum class LoadSceneMode { Single, Additive };

}  // namespace engine
