#pragma once
// The colour names that rich-text markup understands; StringExtension::ColorIt writes them in
// lower case into a <color=...> tag.

#include <array>
#include <string>
#include <string_view>

enum class ColorType {
    Aqua = 0,
    Black = 1,
    Blue = 2,
    Brown = 3,
    Cyan = 4,
    Darkblue = 5,
    Fuchsia = 6,
    Green = 7,
    Grey = 8,
    Lightblue = 9,
    Lime = 10,
    Magenta = 11,
    Maroon = 12,
    Navy = 13,
    Olive = 14,
    Orange = 15,
    Purple = 16,
    Red = 17,
    Silver = 18,
    Teal = 19,
    White = 20,
    Yellow = 21,
};

// The enumerator's name ("Aqua" ... "Yellow"); a value outside the enumeration (a cast from a
// stored number) gives its number, so markup built from it stays readable instead of failing.
inline std::string ColorTypeName(ColorType color) {
    static constexpr std::array<std::string_view, 22> kNames = {
        "Aqua",   "Black",     "Blue",   "Brown",   "Cyan",   "Darkblue", "Fuchsia", "Green",
        "Grey",   "Lightblue", "Lime",   "Magenta", "Maroon", "Navy",     "Olive",   "Orange",
        "Purple", "Red",       "Silver", "Teal",    "White",  "Yellow"};
    const int index = static_cast<int>(color);
    if (index < 0 || index >= static_cast<int>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<std::size_t>(index)]);
}
