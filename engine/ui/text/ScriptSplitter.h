#pragma once
// Splits text into runs of one writing system, so that each run can be shaped with the font that
// has its glyphs: Devanagari letters, signs and the danda go to the Devanagari font, everything
// else to the Latin font. Spaces, digits and punctuation belong to the run around them (leading
// ones to the run that follows) as long as that run's font has the glyph, so a Hindi sentence
// stays one run and is shaped as a whole.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::ui {

enum class Script { Latin, Devanagari };

struct ScriptRun {
    Script script = Script::Latin;
    std::size_t begin = 0, end = 0;  // byte range of the source text
};

class ScriptSplitter {
public:
    // `devanagariHas(cp)` says whether the Devanagari font has a glyph for a neutral character;
    // without one, the fonts' known coverage is used (space, digits and common punctuation).
    static std::vector<ScriptRun> Split(std::string_view utf8,
                                        const std::function<bool(char32_t)>& devanagariHas = nullptr);
    static bool IsDevanagari(char32_t cp);
    // Characters that take the script of their neighbours.
    static bool IsNeutral(char32_t cp);
};

}  // namespace engine::ui
