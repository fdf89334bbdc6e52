#pragma once
// ExecuteEvents: delivery of one event to the handlers of one object or of the nearest ancestor
// that has a handler. Only components enabled on active objects count. The handler list is
// taken before any handler runs, so a handler that adds or removes components or objects does
// not disturb the delivery.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {

class ExecuteEvents {
public:
    template <typename H>
    static bool CanHandle(const GameObject& g) {
        if (g.IsBeingDestroyed() || !g.activeInHierarchy()) return false;
        for (const auto& c : g.components())
            if (Accepts<H>(*c)) return true;
        return false;
    }

    // The object at or above `g` that has an H handler, or nullptr.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* g) {
        for (Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Calls f(H&) on every H handler of `g`; true if there was one.
    template <typename H, typename F>
    static bool Execute(GameObject* g, F&& f) {
        if (!g) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : g->components())
            if (Accepts<H>(*c)) targets.emplace_back(c.get());
        for (const Ref<Component>& r : targets) {
            Component* c = r.Get();
            if (!c || !Accepts<H>(*c) || !c->gameObject().activeInHierarchy()) continue;
            f(*dynamic_cast<H*>(c));
        }
        return !targets.empty();
    }

    // Execute on the nearest object at or above `g` with a handler; returns that object.
    template <typename H, typename F>
    static GameObject* ExecuteHierarchy(GameObject* g, F&& f) {
        GameObject* target = GetEventHandler<H>(g);
        if (target) Execute<H>(target, f);
        return target;
    }

private:
    template <typename H>
    static bool Accepts(const Component& c) {
        return !c.IsBeingDestroyed() && c.isActiveAndEnabled() && dynamic_cast<const H*>(&c) != nullptr;
    }
};

}  // namespace engine::ui
