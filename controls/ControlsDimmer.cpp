/*
 * Folds two independent conditions, a paused game and a finished level, into the opacity and
 * hit-testing of one canvas group. Each event handler stores its own flag and then calls Apply,
 * which works out both properties afresh, so overlapping causes can end in either order. Awake
 * subscribes and OnDestroy drops the subscriptions, because the handlers capture this object.
 */
#include "controls/ControlsDimmer.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

void ControlsDimmer::Awake() {
    if (!group) group = GetComponent<engine::ui::CanvasGroup>();
    if (MyMobileInputManager* m = manager.Get()) {
        bindings_ += m->OnlevelComplete.Subscribe([this] {
            levelOver_ = true;
            Apply();
        });
        bindings_ += m->OnLevelReset.Subscribe([this] {
            levelOver_ = false;
            Apply();
        });
    }
    // The pause hub is app-wide and outlives this screen: the token is removed on destruction.
    pauseSubscription_ = GameManager::OnGamePaused().Subscribe([this](bool paused) {
        paused_ = paused;
        Apply();
    });
    // The event reports changes only, so a pause already in force at creation has to be read here.
    paused_ = GameManager::IsGamePaused();
    Apply();
}

void ControlsDimmer::OnDestroy() {
    bindings_.Clear();
    pauseSubscription_.Reset();
}

void ControlsDimmer::Apply() {
    engine::ui::CanvasGroup* g = group.Get();
    if (!g) return;
    g->alpha = dimmed() ? std::clamp(dimmedAlpha, 0.0f, 1.0f) : 1.0f;
    g->blocksRaycasts = !dimmed();
}

void ControlsDimmer::Describe(engine::Fields<ControlsDimmer>& f) {
    f("group", &ControlsDimmer::group);
    f("manager", &ControlsDimmer::manager);
    f("dimmedAlpha", &ControlsDimmer::dimmedAlpha);
}

ZEN_COMPONENT(ControlsDimmer);
