/*
 * Works out the group settings that apply to an object by walking from it up through its parents.
 * Each query passes ForEachGroup a callback that folds one group into its result and says whether
 * to go on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
// Visits the enabled groups from `object` up until one ignores its parents; `f` returns false to stop.
template <typename F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject().components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled() || g->IsBeingDestroyed()) continue;
            if (!f(*g)) return;
            // Several groups on one object all count whatever their order, because the walk ends
            // only after the object's last component.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool ok = true;
    // The assigned value is also the callback's answer, so the first false settles the AND and
    // ends the walk.
    ForEachGroup(object, [&ok](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool ok = true;
    ForEachGroup(object, [&ok](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float a = 1.0f;
    ForEachGroup(object, [&a](const CanvasGroup& g) {
        // An alpha of 0.5 under a parent's 0.4 gives 0.2; without groups the result stays 1.
        a *= g.alpha;
        return true;
    });
    return a;
}

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

ZEN_COMPONENT(CanvasGroup);

}  // namespace engine::ui
