#pragma once
// The component types that content may name. ZEN_COMPONENT(T) in T's .cpp registers T under
// its class name; T needs a default constructor and (optionally) a static Describe.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentPhases.h"
#include "engine/core/Reflection.h"

namespace engine {

class ComponentRegistry {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<bool(Component&, const Json&, LoadContext&)> apply;  // authored fields
        std::function<Json(const Component&)> write;
    };
    static void Register(Entry e);
    static const Entry* Find(const std::string& name);
    static std::vector<std::string> Names();

    template <typename T>
    static void Register(const std::string& name) {
        NotePhasesOf<T>();
        Register(Entry{name, [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                       [](Component& c, const Json& j, LoadContext& ctx) {
                           static const char* reserved[] = {"type", "id", "enabled", nullptr};
                           return Fields<T>::Apply(static_cast<T&>(c), j, ctx, true, reserved);
                       },
                       [](const Component& c) { return Fields<T>::Write(static_cast<const T&>(c)); }});
    }
};

template <typename T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) { ComponentRegistry::Register<T>(name); }
};

}  // namespace engine

// Registers a component type under its unqualified class name (pass the qualified name if
// needed: ZEN_COMPONENT_NAMED(Script::RuleChecker, "RuleChecker")).
#define ZEN_COMPONENT_NAMED(T, NAME) \
    static const ::engine::ComponentRegistrar<T> ZEN_CONCAT(zen_component_registrar_, __COUNTER__)(NAME)
#define ZEN_COMPONENT(T) ZEN_COMPONENT_NAMED(T, #T)
