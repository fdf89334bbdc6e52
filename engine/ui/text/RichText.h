#pragma once
// Rich-text markup: <b>, <i>, <size=N> and <color=...> (a name such as "red", or #RGB, #RGBA,
// #RRGGBB, #RRGGBBAA), nested and closed by </b>, </i>, </size>, </color>. Values may be quoted.
// A tag only counts when it is properly closed in order; anything else (an unknown tag, a bad
// value, an unclosed or crossed tag) stays in the text as written, so a stray '<' is harmless.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextStyle {
    float size = 14;  // font size in layout units
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct StyledSpan {
    std::string text;
    TextStyle style;
};

class RichText {
public:
    // Splits `text` into spans of one style each (adjacent spans differ in style). With
    // `parseTags` false the whole text is one span in the base style.
    static std::vector<StyledSpan> Parse(std::string_view text, const TextStyle& base, bool parseTags = true);
    // The text without its valid tags (what the player reads).
    static std::string Strip(std::string_view text);
    // A colour name or #hex value; false if it is neither.
    static bool ParseColor(std::string_view value, glm::vec4& out);
};

}  // namespace engine::ui
