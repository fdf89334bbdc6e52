#pragma once
// SerializedEvent<Args...>: an Event whose listeners can also be authored in content.
//
// Authored bindings run first, in content order, then the listeners added in code, in
// subscription order (designer hooks such as "show this panel" come before code reactions).
// A binding names a target object and either
//   - "SetActive" with a bool value: activates or deactivates the target, or
//   - a component type and a method registered with MethodRegistry, with an optional
//     argument from content (bool, number or string): calls that method on the target's
//     component (e.g. "Animator"/"Play" with "Open").
// A binding whose target is gone, or whose component is missing, logs a warning and is skipped.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// The value a binding hands to its action ("value" in content). Held by pointer, so that this
// header stays free of the full JSON library; copies share the value, which is never changed in
// place (assigning stores a new one).
class BindingArgument {
public:
    BindingArgument() = default;
    BindingArgument(const nlohmann::json& v) { *this = v; }
    // Any value a JSON value is made from ("wide", 3, true), where nlohmann/json.hpp is included.
    template <typename V>
        requires(!std::is_same_v<std::remove_cvref_t<V>, BindingArgument> &&
                 !std::is_same_v<std::remove_cvref_t<V>, nlohmann::json>)
    BindingArgument(V&& v) : BindingArgument(nlohmann::json(std::forward<V>(v))) {}

    BindingArgument& operator=(const nlohmann::json& v);
    BindingArgument& operator=(bool v);
    // The value; null when content gave none.
    const nlohmann::json& value() const;

private:
    std::shared_ptr<const nlohmann::json> value_;
};

struct EventBinding {
    Ref<GameObject> target;
    std::string targetName;  // for messages once the target is gone
    std::string action;      // "SetActive" or a method name
    std::string component;   // component type for method calls
    BindingArgument argument;
};

// Methods that content may bind to: (component type, method) -> call.
class MethodRegistry {
public:
    using Call = std::function<void(Component&, const nlohmann::json& argument)>;
    static void Register(const std::string& componentType, const std::string& method, Call call);
    // A method of T that takes nothing (a button's "LoadNextLevel"); the binding's value is unused.
    template <typename T>
    static void Register(const std::string& componentType, const std::string& method, void (T::*fn)()) {
        Register(componentType, method,
                 [fn](Component& c, const nlohmann::json&) { (static_cast<T&>(c).*fn)(); });
    }
    static const Call* Find(const std::string& componentType, const std::string& method);
};

// Runs one binding (shared by every SerializedEvent instantiation).
void InvokeBinding(const EventBinding& b);

template <typename... Args>
class SerializedEvent {
public:
    EventToken AddListener(typename Event<Args...>::Callback cb) { return listeners_.Add(std::move(cb)); }
    bool RemoveListener(EventToken t) { return listeners_.Remove(t); }
    // A code listener held by the returned subscription (see Event::Subscribe).
    [[nodiscard]] Subscription Subscribe(typename Event<Args...>::Callback cb) {
        return listeners_.Subscribe(std::move(cb));
    }
    void RemoveAllListeners() { listeners_.Clear(); }
    bool HasListeners() const { return listeners_.HasListeners() || !bindings_.empty(); }

    void Invoke(Args... args) {
        for (const EventBinding& b : bindings_) InvokeBinding(b);
        listeners_.Raise(args...);
    }
    void operator()(Args... args) { Invoke(args...); }

    std::vector<EventBinding>& bindings() { return bindings_; }
    const std::vector<EventBinding>& bindings() const { return bindings_; }

private:
    Event<Args...> listeners_;
    std::vector<EventBinding> bindings_;
};

}  // namespace engine
