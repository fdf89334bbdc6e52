#pragma once
// CardSpawner: builds the cards of a card list from a card prefab and clears a list before it is
// built again. Cleared cards leave their container at once (their destruction itself waits for
// the end of the frame), so a list rebuilt within a frame holds only its new cards and card n
// is always the container's child n.

#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"

namespace Script::LicenseLevel {

class CardSpawner {
public:
    CardSpawner() = delete;

    // Removes every direct child of `container`.
    static void Clear(engine::GameObject& container);
    // A new card from `prefab` as the last child of `container`; nullptr (logged) when the prefab
    // cannot be built.
    static engine::GameObject* Spawn(const std::string& prefab, engine::GameObject& container);
    // The card's component of type T, or nullptr (logged) when the prefab has none.
    template <typename T>
    static T* SpawnCard(const std::string& prefab, engine::GameObject& container);

private:
    static void ReportMissingCard(const std::string& prefab, const std::string& type);
};

template <typename T>
T* CardSpawner::SpawnCard(const std::string& prefab, engine::GameObject& container) {
    engine::GameObject* card = Spawn(prefab, container);
    if (!card) return nullptr;
    T* component = card->GetComponentInChildren<T>(true);
    if (!component) ReportMissingCard(prefab, engine::ShortTypeName(typeid(T)));
    return component;
}

}  // namespace Script::LicenseLevel
