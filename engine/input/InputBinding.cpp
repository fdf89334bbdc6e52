/*
 * Matches a binding's groups against a control scheme, ignoring case and letting a binding without
 * groups match every scheme, and joins them with semicolons.
 */
#include "engine/input/InputBinding.h"

namespace engine::input {

bool InputBinding::InGroup(std::string_view group) const {
    if (groups.empty()) return true;
    for (const std::string& g : groups)
        if (EqualsIgnoreCase(g, group)) return true;
    return false;
}

std::string InputBinding::GroupsText() const {
    std::string out;
    for (const std::string& g : groups) {
        if (!out.empty()) out += ';';
        out += g;
    }
    return out;
}

}  // namespace engine::input
