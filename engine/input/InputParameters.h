#pragma once
// InputParameters: the small call syntax used by processors, composites and interactions in
// action tables: a name with optional numeric parameters, several separated by ';'.
//
//   "scale(factor=0.2)"    "invert"    "normalize(min=-1,max=1);clamp(min=0,max=1)"
//   "1DAxis(whichSideWins=1)"    "hold(duration=0.4)"
//
// Values are numbers; true and false are accepted as 1 and 0.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::input {

struct InputParameters {
    std::string name;
    std::vector<std::pair<std::string, float>> values;

    // The value of `key` (case-insensitive), or `fallback`.
    float Get(std::string_view key, float fallback) const;
    // The first parameter whose name is not in `known` (nullptr-terminated), or nullptr.
    const std::string* FindUnknown(const char* const* known) const;

    // Parses a ';'-separated list; an empty or blank text gives an empty list. False with a
    // message in `error` when the text does not follow the syntax.
    static bool ParseList(std::string_view text, std::vector<InputParameters>& out, std::string& error);
};

}  // namespace engine::input
