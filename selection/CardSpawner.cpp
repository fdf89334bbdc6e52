/*
 * Empties card containers and fills them from prefabs, logging failures here so that callers only
 * have to skip a null result.
 */
#include "selection/CardSpawner.h"

#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

void CardSpawner::Clear(engine::GameObject& container) {
    // A copy, because SetParent() takes each card out of the container's own child list during the
    // loop.
    const std::vector<engine::Transform*> children = container.transform().children();
    for (engine::Transform* child : children) {
        engine::GameObject& card = child->gameObject();
        card.transform().SetParent(nullptr, false);
        engine::Destroy(&card);
    }
}

engine::GameObject* CardSpawner::Spawn(const std::string& prefab, engine::GameObject& container) {
    engine::GameObject* card = engine::Content::Instantiate(prefab, {}, {1, 0, 0, 0}, &container.transform());
    if (!card) engine::Log::Error("Card prefab '{}' could not be built; the list misses a card", prefab);
    return card;
}

// Not a template, so SpawnCard() in the header needs no logging include.
void CardSpawner::ReportMissingCard(const std::string& prefab, const std::string& type) {
    engine::Log::Error("Card prefab '{}' has no {} component", prefab, type);
}

}  // namespace Script::LicenseLevel
