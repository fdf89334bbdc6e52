#pragma once
// InterfaceRef<I>: an authored reference to whichever component of an object implements the
// interface I. Telemetry sources (car controller, light controller, steered wheel) come from
// other modules, so the telemetry names them by interface, not by class.
//
// In content it is written like any component reference: a component id, or an object id (the
// first component of that object implementing I is taken). It never dangles: once the component
// is destroyed, Get() returns nullptr.

#include <concepts>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace Script::TrafficRuleSystem {

template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    template <typename C>
    requires std::derived_from<C, engine::Component> && std::convertible_to<C*, I*> InterfaceRef(C* component)
        : component_(component), interface_(component) {}

    // Binds to `component` when it implements I; otherwise clears and returns false.
    bool Bind(engine::Component* component) {
        I* i = dynamic_cast<I*>(component);
        component_ = i ? component : nullptr;
        interface_ = i;
        return i != nullptr;
    }

    I* Get() const { return component_.Get() ? interface_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    engine::Component* component() const { return component_.Get(); }

private:
    engine::Ref<engine::Component> component_;
    I* interface_ = nullptr;  // the same object as component_, valid while component_ is
};

}  // namespace Script::TrafficRuleSystem

namespace engine {

template <typename I>
struct FieldCodec<Script::TrafficRuleSystem::InterfaceRef<I>> {
    using Value = Script::TrafficRuleSystem::InterfaceRef<I>;
    static bool Read(const Json& j, Value& v, LoadContext& ctx) {
        DeferComponentRef(
            j, ctx,
            [&v](Component* c) {
                if (!c) {
                    v = nullptr;
                    return true;
                }
                return v.Bind(c);
            },
            [](GameObject& g) -> Component* {
                for (auto& c : g.components())
                    if (dynamic_cast<I*>(c.get())) return c.get();
                return nullptr;
            },
            "component implementing " + ShortTypeName(typeid(I)));
        return true;
    }
    static Json Write(const Value& v) { return v.component() ? Json(v.component()->name()) : Json(nullptr); }
};

}  // namespace engine
