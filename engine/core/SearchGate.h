#pragma once
// SearchGate: for code that waits for something to appear (the player's car, its input, the
// camera). Due() is true the first time and then once after each change of the world's registry
// (see World::registryGeneration), so the search runs again only when its answer could differ,
// never on every frame.
#include <cstdint>

namespace engine {

class World;

class SearchGate {
public:
    bool Due(const World& world);
    void Reset() { seen_ = kNever; }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    std::uint64_t seen_ = kNever;
};

}  // namespace engine
