/*
 * Maps the type names used in content to the functions that create, fill and write a component, in
 * one table built on first use.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Entry>& Registry() {
    static std::map<std::string, ComponentRegistry::Entry> r;
    return r;
}
}  // namespace

void ComponentRegistry::Register(Entry e) {
    auto& r = Registry();
    // A repeated name replaces the entry in place, so pointers handed out by Find stay valid but
    // see the new functions.
    if (r.count(e.name)) Log::Warning("Component type '{}' registered twice; the later one wins", e.name);
    std::string name = e.name;
    r[name] = std::move(e);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, e] : Registry()) out.push_back(n);
    return out;
}

}  // namespace engine
