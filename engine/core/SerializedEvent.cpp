/*
 * Runs event bindings authored in content. InvokeBinding resolves the target, then either switches
 * its active state or looks up a callable in one process-wide table keyed "type.method". Methods
 * have to be registered before a binding that names them is invoked.
 */
#include "engine/core/SerializedEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::unordered_map<std::string, MethodRegistry::Call>& Methods() {
    // Built on the first call, so Register also works from static initialisers in other source
    // files.
    static std::unordered_map<std::string, MethodRegistry::Call> m;
    return m;
}
}  // namespace

BindingArgument& BindingArgument::operator=(const nlohmann::json& v) {
    value_ = std::make_shared<const nlohmann::json>(v);
    return *this;
}

BindingArgument& BindingArgument::operator=(bool v) { return *this = nlohmann::json(v); }

const nlohmann::json& BindingArgument::value() const {
    static const nlohmann::json none;
    return value_ ? *value_ : none;
}

void MethodRegistry::Register(const std::string& type, const std::string& method, Call call) {
    Methods()[type + "." + method] = std::move(call);
}

const MethodRegistry::Call* MethodRegistry::Find(const std::string& type, const std::string& method) {
    auto it = Methods().find(type + "." + method);
    return it == Methods().end() ? nullptr : &it->second;
}

void InvokeBinding(const EventBinding& b) {
    GameObject* g = b.target.Get();
    if (!g || g->IsBeingDestroyed()) {
        Log::Warning("Event binding '{}' skipped: its target '{}' no longer exists", b.action, b.targetName);
        return;
    }
    if (b.action == "SetActive") {
        // An argument that is missing or not a boolean activates the target.
        g->SetActive(b.argument.value().is_boolean() ? b.argument.value().get<bool>() : true);
        return;
    }
    const MethodRegistry::Call* call = MethodRegistry::Find(b.component, b.action);
    if (!call) {
        Log::Warning("Event binding skipped: no method '{}.{}' is registered", b.component, b.action);
        return;
    }
    for (auto& c : g->components()) {
        // Only the first live component of the type is called; returning at once avoids walking on
        // through a list the call may have changed.
        if (c->TypeName() == b.component && !c->IsBeingDestroyed()) {
            (*call)(*c, b.argument.value());
            return;
        }
    }
    Log::Warning("Event binding '{}.{}' skipped: '{}' has no {}", b.component, b.action, g->name(), b.component);
}

}  // namespace engine
