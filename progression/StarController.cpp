/*
 * Shows a count by switching the row off and letting a coroutine light the earned stars from the
 * front.
 */
#include "progression/StarController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Script::LicenseLevel {

void StarController::ShowStars(int count) {
    for (const engine::Ref<StarUI>& star : allStars)
        if (star) star->EnableStar(false);
    // A run still in progress would go on lighting stars for the old count.
    if (show_) StopCoroutine(show_);
    show_ = {};
    if (gameObject().activeInHierarchy()) show_ = StartCoroutine(EShowStars(count));
}

engine::Routine StarController::EShowStars(int count) {
    // For a row of 3, a count of 5 becomes 3 and -1 becomes 0.
    const int n = std::clamp(count, 0, static_cast<int>(allStars.size()));
    for (int i = 0; i < n; ++i) {
        if (StarUI* star = allStars[static_cast<std::size_t>(i)].Get()) star->EnableStar(true);
        co_await engine::NextFrame();
    }
    show_ = {};
}

void StarController::Describe(engine::Fields<StarController>& f) {
    f("allStars", &StarController::allStars);
}

ZEN_COMPONENT(StarController);

}  // namespace Script::LicenseLevel
