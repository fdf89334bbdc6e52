/*
 * Holds the process-wide table from component type to phase bits, which NotePhases fills and the
 * world can query through PhasesOf.
 */
#include "engine/core/ComponentPhases.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {
std::unordered_map<std::type_index, std::uint8_t>& Table() {
    // Created on first use because types may be recorded during static initialisation.
    static std::unordered_map<std::type_index, std::uint8_t> table;
    return table;
}
}  // namespace

std::uint8_t PhasesOf(const std::type_info& type) {
    const auto& table = Table();
    const auto it = table.find(std::type_index(type));
    return it == table.end() ? std::uint8_t{kAllPhases} : it->second;
}

void NotePhases(const std::type_info& type, std::uint8_t phases) { Table()[std::type_index(type)] = phases; }

}  // namespace engine
