#pragma once
#include <any>
#include <string>

namespace engine {

// A loaded scene. Handles are unique per load; the build index is the scene's position in the
// build list (-1 for scenes that are not in it, such as the keep-across-loads scene).
struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    // What the code that asked for this load handed to it (World::LoadScene's `argument`), for
    // the scene's own components to read while they are created: data travels with the load
    // instead of through statics. Empty when the load was given nothing.
    std::any loadArgument;
    bool IsValid() const { return handle != 0; }

    // The load's argument when it is a T; null when there is none or it is of another type.
    template <typename T>
    const T* LoadArgument() const {
        return std::any_cast<T>(&loadArgument);
    }
};

enum class LoadSceneMode { Single, Additive };

}  // namespace engine
