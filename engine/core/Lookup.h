#pragma once
// Lookup<T> / LookupAll<T>: what a component needs from the scene (the level setter, the
// checkpoint manager, the rule stretches), learnt once and kept. Get() searches the first time
// and then only after something that is a T came, went or changed (World::typeGeneration), so a
// component that asks on every event, or on every frame, searches once: priming it in Start
// makes the events that follow search nothing.
//
// T may be a component type or one of the game's interfaces that components implement. The
// answers are the same as FindObjectOfType<T>/FindObjectsOfType<T> with the same includeInactive
// would give at that moment; a destroyed one is never handed out.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SearchGate.h"
#include "engine/core/World.h"

namespace engine {

template <typename T>
class Lookup {
public:
    explicit Lookup(bool includeInactive = false) : includeInactive_(includeInactive) {}

    T* Get(const World& world) {
        if (gate_.Due(world.typeGeneration<T>())) {
            T* found = world.FindObjectOfType<T>(includeInactive_);
            holder_ = dynamic_cast<Component*>(found);
            found_ = found;
        }
        return holder_.Get() ? found_ : nullptr;
    }
    // Forget the answer (the next Get searches).
    void Reset() { gate_.Reset(); }

private:
    bool includeInactive_;
    SearchGate gate_;
    Ref<Component> holder_;  // the component behind found_, so a destroyed one reads as null
    T* found_ = nullptr;
};

template <typename T>
class LookupAll {
public:
    explicit LookupAll(bool includeInactive = false) : includeInactive_(includeInactive) {}

    // Every T in creation order, as FindObjectsOfType<T> gives it (the list is kept, not copied).
    const std::vector<T*>& Get(const World& world) {
        // Destroying one of them moves the generation, so the list never holds a dead one.
        if (gate_.Due(world.typeGeneration<T>())) found_ = world.FindObjectsOfType<T>(includeInactive_);
        return found_;
    }
    void Reset() { gate_.Reset(); }

private:
    bool includeInactive_;
    SearchGate gate_;
    std::vector<T*> found_;
};

}  // namespace engine
