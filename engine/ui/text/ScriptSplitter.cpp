/*
 * Cuts UTF-8 text into byte ranges of one script each. Split() decodes and classifies the code
 * points, gives each neutral one a script from its surroundings, then joins equal neighbours. The
 * ranges follow one another without gaps, so callers can take substrings of the source directly.
 */
#include "engine/ui/text/ScriptSplitter.h"

#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {
bool DefaultDevanagariHas(char32_t cp) {
    // Noto Sans Devanagari carries space, digits and this punctuation besides its own block.
    if (cp == ' ' || (cp >= '0' && cp <= '9')) return true;
    switch (cp) {
        case '!': case '"': case '#': case '%': case '\'': case '(': case ')': case '*': case '+':
        case ',': case '-': case '.': case '/': case ':': case ';': case '<': case '=': case '>':
        case '?': case 0x200C: case 0x200D: case 0x00A0: case 0x2013: case 0x2014:
            return true;
        default:
            return false;
    }
}

enum class Cls { Deva, Latin, Neutral };
}  // namespace

bool ScriptSplitter::IsDevanagari(char32_t cp) {
    // The Devanagari block, Devanagari Extended and Vedic Extensions.
    return (cp >= 0x0900 && cp <= 0x097F) || (cp >= 0xA8E0 && cp <= 0xA8FF) || (cp >= 0x1CD0 && cp <= 0x1CFF);
}

bool ScriptSplitter::IsNeutral(char32_t cp) {
    // In ASCII everything but letters is neutral, control characters included. Beyond it come the
    // no-break space, general punctuation with the zero-width joiners, combining marks and
    // variation selectors, which must stay with the letter they modify.
    if (cp < 0x80) return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'));
    return cp == 0x00A0 || (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x0300 && cp <= 0x036F) ||
           (cp >= 0xFE00 && cp <= 0xFE0F);
}

std::vector<ScriptRun> ScriptSplitter::Split(std::string_view s, const std::function<bool(char32_t)>& has) {
    struct Cp {
        std::size_t begin, end;
        char32_t cp;
        Cls cls;
    };
    std::vector<Cp> cps;
    std::size_t i = 0;
    char32_t cp;
    while (true) {
        const std::size_t start = i;
        if (!Utf8::Next(s, i, cp)) break;
        const Cls cls = IsDevanagari(cp) ? Cls::Deva : IsNeutral(cp) ? Cls::Neutral : Cls::Latin;
        cps.push_back({start, i, cp, cls});
    }
    auto devaHas = [&](char32_t c) { return has ? has(c) : DefaultDevanagariHas(c); };
    // Resolve neutrals: take the script before; leading ones take the first strong one after.
    std::vector<Script> script(cps.size(), Script::Latin);
    Cls previous = Cls::Neutral;
    for (std::size_t k = 0; k < cps.size(); ++k) {
        if (cps[k].cls != Cls::Neutral) {
            previous = cps[k].cls;
            script[k] = previous == Cls::Deva ? Script::Devanagari : Script::Latin;
            continue;
        }
        // Neutrals do not change `previous`, so the script carries on across any number of them.
        // Leading ones look ahead, and text with no letters at all ends up Latin.
        Cls context = previous;
        if (context == Cls::Neutral) {
            for (std::size_t j = k + 1; j < cps.size(); ++j)
                if (cps[j].cls != Cls::Neutral) {
                    context = cps[j].cls;
                    break;
                }
        }
        // A neutral the Devanagari font lacks goes to Latin even between Devanagari letters. With
        // the default coverage, "क & ख" becomes three runs, with '&' alone in the middle one.
        script[k] = context == Cls::Deva && devaHas(cps[k].cp) ? Script::Devanagari : Script::Latin;
    }
    std::vector<ScriptRun> runs;
    for (std::size_t k = 0; k < cps.size(); ++k) {
        // Code points are contiguous, so extending `end` is enough to join them.
        if (!runs.empty() && runs.back().script == script[k]) {
            runs.back().end = cps[k].end;
        } else {
            runs.push_back({script[k], cps[k].begin, cps[k].end});
        }
    }
    return runs;
}

}  // namespace engine::ui
