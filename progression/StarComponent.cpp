/*
 * Builds the star row anew from prefabs on each accepted count, keeping references to the copies
 * so that the next call can destroy them first.
 */
#include "progression/StarComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Script::LicenseLevel {

void StarComponent::SetStar(int n) {
    // Checked before anything is destroyed, so a refused count leaves the old row standing.
    if (n < 0 || n > kStars) {
        engine::Log::Error("Only 3 stars can be added");
        return;
    }
    for (const engine::Ref<engine::GameObject>& star : stars_)
        if (engine::GameObject* g = star.Get()) engine::Destroy(g);
    stars_.clear();
    engine::GameObject* parent = starParent ? starParent.Get() : &gameObject();
    for (int i = 0; i < kStars; ++i) {
        // With n = 2, indices 0 and 1 are filled and index 2 is empty.
        const std::string& prefab = i < n ? starFill : starEmpty;
        engine::GameObject* star = engine::Content::Instantiate(prefab, {}, {1, 0, 0, 0}, &parent->transform());
        if (!star) {
            engine::Log::Error("StarComponent on '{}': the star prefab '{}' could not be built", name(), prefab);
            // A failed star is skipped, so Stars() can hold fewer than kStars entries.
            continue;
        }
        stars_.push_back(star);
    }
}

void StarComponent::Describe(engine::Fields<StarComponent>& f) {
    f("starParent", &StarComponent::starParent);
    f("starFill", &StarComponent::starFill);
    f("starEmpty", &StarComponent::starEmpty);
}

ZEN_COMPONENT(StarComponent);

}  // namespace Script::LicenseLevel
