#pragma once
// InterfaceRef<I>: an authored reference to whichever component of an object implements the
// interface I. Telemetry sources (car controller, light controller, steered wheel) come from
// other modules, so the telemetry names them by interface, not by class.
//
// In content it is written like any component reference: a component id, or an object id (the
// first component of that object implementing I is taken). It never dangles: once the component
// is destroyed, Get() returns nullptr. The .cpp that describes an InterfaceRef field includes
// rules/InterfaceRefCodec.h, which reads it.

#include <concepts>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
