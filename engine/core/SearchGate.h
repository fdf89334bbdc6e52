#pragma once
// SearchGate: for code that waits for something to appear (the player's car, its input, the
// camera). Due() is true the first time and then once after each change of the world's registry
// (see World::registryGeneration), or of the part of it that holds one type
// (World::typeGeneration), so the search runs again only when its answer could differ, never on
// every frame.
#include <cstdint>

namespace engine {

class World;

class SearchGate {
public:
    bool Due(const World& world);
    // Due when `generation` differs from the last one seen; with World::typeGeneration<T>(), the
    // search runs again only when a T came, went or changed, not on every change of the world.
    bool Due(std::uint64_t generation) {
        if (generation == seen_) return false;
        seen_ = generation;
        return true;
    }
    void Reset() { seen_ = kNever; }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    std::uint64_t seen_ = kNever;
};

}  // namespace engine
