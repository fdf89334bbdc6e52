/*
 * Turns a family index, a face and a pixel size into a configured SDL_ttf font, with the open
 * handles and the known file paths held in one process-wide state. Get() first looks for an open
 * handle. On a miss it starts SDL_ttf if needed, lets Available() pick a face, and takes the path
 * from Resolve(), which searches once per family and face and remembers the outcome. Registering a
 * family or overriding a face closes the open handles, because they are keyed by family index and
 * not by file.
 */
#include "engine/ui/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
// The arrays run in parallel, indexed by FontSlot. A face with `looked` set and `resolved` empty
// was searched for without success, which differs from a face not searched for yet.
struct FamilyEntry {
    std::string name;
    std::array<std::string, kFontSlotCount> configured;  // as registered or overridden
    std::array<std::string, kFontSlotCount> resolved;
    std::array<bool, kFontSlotCount> looked{};
};

struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
};

// Moving exists so that S() can return a prepared State from its lambda. Both ready flags are
// still false at that point, so destroying the moved-from object shuts nothing down. A copy would
// close the same fonts twice.
struct State {
    State() = default;
    State(const State&) = delete;
    State(State&&) = default;
    ~State() {
        // Fonts must be closed before TTF_Quit() tears down the library they belong to. Each
        // shutdown call runs only if the matching start succeeded.
        for (auto& [key, f] : open) TTF_CloseFont(f.font);
        if (ttfReady) TTF_Quit();
        if (fcReady) FcFini();
    }
    std::vector<FamilyEntry> families;
    std::map<std::tuple<int, int, int>, OpenFont> open;  // (family, slot, px)
    std::set<std::string> warned;
    std::uint64_t clock = 0;
    bool ttfReady = false;
    bool fcReady = false;
};

State& S() {
    // The default family is pushed before anything can be registered, so it has index 0.
    // Resolve(), Family() and Get() all depend on that index for their fallback.
    static State s = [] {
        State st;
        st.families.push_back({FontLibrary::kDefaultFamily, {}, {}, {}});
        return st;
    }();
    return s;
}

// The key, not the message, decides what counts as a repeat: insert() reports true only the first
// time. Prefixes such as "env:" and "cfg:" keep different kinds of warning from silencing each
// other.
void WarnOnce(const std::string& key, const std::string& message) {
    if (S().warned.insert(key).second) Log::Warning("{}", message);
}

bool FileExists(const std::string& path) {
    // The error_code overload makes a failed check, such as an unreadable directory, read as "not
    // there" instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

const char* EnvName(FontSlot slot) {
    switch (slot) {
        case FontSlot::LatinRegular: return "ZEN_FONT_LATIN";
        case FontSlot::LatinBold: return "ZEN_FONT_LATIN_BOLD";
        case FontSlot::LatinItalic: return "ZEN_FONT_LATIN_ITALIC";
        case FontSlot::LatinBoldItalic: return "ZEN_FONT_LATIN_BOLD_ITALIC";
        case FontSlot::DevanagariRegular: return "ZEN_FONT_DEVANAGARI";
        case FontSlot::DevanagariBold: return "ZEN_FONT_DEVANAGARI_BOLD";
    }
    return "";
}

struct DefaultFace {
    const char* family;
    const char* style;
    const char* file;  // where Debian's fonts-noto-core puts it
};
DefaultFace Defaults(FontSlot slot) {
    switch (slot) {
        case FontSlot::LatinRegular: return {"Noto Sans", "Regular", "NotoSans-Regular.ttf"};
        case FontSlot::LatinBold: return {"Noto Sans", "Bold", "NotoSans-Bold.ttf"};
        case FontSlot::LatinItalic: return {"Noto Sans", "Italic", "NotoSans-Italic.ttf"};
        case FontSlot::LatinBoldItalic: return {"Noto Sans", "Bold Italic", "NotoSans-BoldItalic.ttf"};
        case FontSlot::DevanagariRegular: return {"Noto Sans Devanagari", "Regular", "NotoSansDevanagari-Regular.ttf"};
        case FontSlot::DevanagariBold: return {"Noto Sans Devanagari", "Bold", "NotoSansDevanagari-Bold.ttf"};
    }
    return {"Noto Sans", "Regular", "NotoSans-Regular.ttf"};
}

// Asks fontconfig for family+style; with `exact`, only a font of that very family and style.
std::string FontconfigMatch(const std::string& pattern, const char* wantFamily, const char* wantStyle, bool exact) {
    // FcInit() does no harm when repeated. The flag is set only after success, so that the State
    // destructor balances it with FcFini().
    if (!FcInit()) return {};
    S().fcReady = true;
    std::string out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    // Both substitutions must run before FcFontMatch(): the first applies the user's configuration
    // rules, the second fills in the properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // FcFontMatch() returns the nearest font, not necessarily the one asked for. With `exact`, the
    // first family and style names are therefore compared, so a request for Noto Sans Bold cannot
    // come back as some other sans font.
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        const bool hasFile = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
        const bool hasFamily = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch;
        const bool hasStyle = FcPatternGetString(match, FC_STYLE, 0, &style) == FcResultMatch;
        bool ok = hasFile;
        if (exact) {
            ok = ok && hasFamily && std::string(reinterpret_cast<char*>(family)) == wantFamily;
            ok = ok && (!wantStyle || (hasStyle && std::string(reinterpret_cast<char*>(style)) == wantStyle));
        }
        // `file` points into `match`, so the string has to be copied before the pattern is
        // destroyed.
        if (ok) out = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return out;
}

// Tries the sources from most to least specific: the environment variable, an exact fontconfig
// match, the fixed Noto directory, then any font for the script. The result is empty if all of
// them fail.
std::string LookUpDefault(FontSlot slot) {
    const DefaultFace d = Defaults(slot);
    // A variable that is set but empty counts as unset. One that names a missing file gives a
    // warning and the search goes on.
    if (const char* env = std::getenv(EnvName(slot)); env && *env) {
        if (FileExists(env)) return env;
        WarnOnce(std::string("env:") + EnvName(slot),
                 fmt::format("Font file '{}' named by {} does not exist; looking for {} {} instead", env,
                             EnvName(slot), d.family, d.style));
    }
    // For LatinBold the pattern is "Noto Sans:style=Bold".
    std::string file = FontconfigMatch(std::string(d.family) + ":style=" + d.style, d.family, d.style, true);
    if (FileExists(file)) return file;
    const std::string known = std::string("/usr/share/fonts/truetype/noto/") + d.file;
    if (FileExists(known)) return known;
    // Any font for the script at all is better than boxes.
    const bool deva = slot == FontSlot::DevanagariRegular || slot == FontSlot::DevanagariBold;
    // Devanagari is asked for through the Hindi language tag, since a plain "sans-serif" match
    // could be a font without the script.
    file = FontconfigMatch(deva ? ":lang=hi" : "sans-serif", nullptr, nullptr, false);
    if (FileExists(file)) {
        WarnOnce(std::string("fallback:") + d.file,
                 fmt::format("{} {} is not installed (package fonts-noto-core); using {}", d.family, d.style, file));
        return file;
    }
    return {};
}

// Returns a reference into the `families` vector, valid only until a family is added or this face
// is reset. The recursion into family 0 ends there, because family 0 goes to LookUpDefault()
// instead of calling itself, and it adds no families, so `f` stays valid.
const std::string& Resolve(int family, FontSlot slot) {
    State& s = S();
    FamilyEntry& f = s.families[static_cast<std::size_t>(family)];
    const auto i = static_cast<std::size_t>(slot);
    if (!f.looked[i]) {
        // Marked before the search so that a failure is remembered too, and a missing font does
        // not cost a fontconfig query on each call.
        f.looked[i] = true;
        if (!f.configured[i].empty()) {
            if (FileExists(f.configured[i]))
                f.resolved[i] = f.configured[i];
            else
                WarnOnce("cfg:" + f.configured[i],
                         fmt::format("Font file '{}' of family '{}' does not exist", f.configured[i], f.name));
        }
        // Reached when no file was configured or the configured one is missing. A custom family
        // then borrows the same face from the default family, and the default family searches the
        // system.
        if (f.resolved[i].empty()) f.resolved[i] = family == 0 ? LookUpDefault(slot) : Resolve(0, slot);
    }
    return f.resolved[i];
}

// A face with no file of its own borrows a near one and is styled by the rasteriser instead.
struct Choice {
    FontSlot slot;
    int synthetic = TTF_STYLE_NORMAL;
};
// Resolve() already lets a custom family borrow the default family's real face, so a synthetic
// style is used only when that also came up empty.
Choice Available(int family, FontSlot slot) {
    auto has = [&](FontSlot s) { return !Resolve(family, s).empty(); };
    if (has(slot)) return {slot};
    switch (slot) {
        case FontSlot::LatinBoldItalic:
            // A real bold face that is merely slanted is preferred to a regular one that needs
            // both emboldening and slanting.
            if (has(FontSlot::LatinBold)) return {FontSlot::LatinBold, TTF_STYLE_ITALIC};
            return {FontSlot::LatinRegular, TTF_STYLE_BOLD | TTF_STYLE_ITALIC};
        case FontSlot::LatinBold: return {FontSlot::LatinRegular, TTF_STYLE_BOLD};
        case FontSlot::LatinItalic: return {FontSlot::LatinRegular, TTF_STYLE_ITALIC};
        case FontSlot::DevanagariBold: return {FontSlot::DevanagariRegular, TTF_STYLE_BOLD};
        // A regular face has nothing nearer to borrow, so the slot is returned although it has no
        // file, and Get() deals with the empty path.
        default: return {slot};
    }
}

constexpr std::size_t kMaxOpenFonts = 48;
}  // namespace

int FontLibrary::Family(std::string_view name) {
    State& s = S();
    // An empty name means "no preference" and gives the default without a warning.
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < s.families.size(); ++i)
        if (s.families[i].name == name) return static_cast<int>(i);
    WarnOnce("family:" + std::string(name),
             fmt::format("Unknown font '{}'; using '{}'", std::string(name), kDefaultFamily));
    return 0;
}

void FontLibrary::RegisterFamily(const std::string& name, const std::array<std::string, kFontSlotCount>& files) {
    State& s = S();
    // Open handles are found by family index, so without this Get() would go on returning fonts
    // opened from the replaced files.
    CloseAll();
    // A known name is replaced in place, which keeps the indices already handed out by Family()
    // pointing at the same family. Clearing `looked` makes Resolve() search again.
    for (auto& f : s.families) {
        if (f.name == name) {
            f.configured = files;
            f.looked = {};
            f.resolved = {};
            return;
        }
    }
    s.families.push_back({name, files, {}, {}});
}

void FontLibrary::SetFontFile(FontSlot slot, const std::string& path) {
    State& s = S();
    CloseAll();
    for (auto& f : s.families) {  // other families may borrow this face
        f.looked = {};
        f.resolved = {};
    }
    s.families[0].configured[static_cast<std::size_t>(slot)] = path;
}

std::string FontLibrary::FontFile(int family, FontSlot slot) {
    if (family < 0 || family >= static_cast<int>(S().families.size())) family = 0;
    return Resolve(family, slot);
}

FontSlot FontLibrary::SlotFor(Script script, bool bold, bool italic) {
    if (script == Script::Devanagari) return bold ? FontSlot::DevanagariBold : FontSlot::DevanagariRegular;
    if (bold) return italic ? FontSlot::LatinBoldItalic : FontSlot::LatinBold;
    return italic ? FontSlot::LatinItalic : FontSlot::LatinRegular;
}

TTF_Font* FontLibrary::Get(int family, FontSlot slot, int pixelSize) {
    State& s = S();
    // An index out of range falls back to the default family instead of reading past the vector.
    if (family < 0 || family >= static_cast<int>(s.families.size())) family = 0;
    // Clamping comes before the key is built, so sizes 0 and 1 share one handle, as do 1000 and
    // 5000.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    // The key holds the requested slot, not the one Available() settles on. A synthetic bold and a
    // plain regular may come from the same file, but the style is set on the handle, so each needs
    // its own.
    const auto key = std::make_tuple(family, static_cast<int>(slot), pixelSize);
    ++s.clock;
    if (auto it = s.open.find(key); it != s.open.end()) {
        it->second.lastUse = s.clock;
        return it->second.font;
    }
    // The flag stays false after a failed start, so the next call tries again while the warning
    // appears once.
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            WarnOnce("ttf-init", fmt::format("Text cannot be drawn: SDL_ttf failed to start ({})", TTF_GetError()));
            return nullptr;
        }
        s.ttfReady = true;
    }
    const Choice c = Available(family, slot);
    const std::string& file = Resolve(family, c.slot);
    if (file.empty()) {
        WarnOnce("nofile:" + std::to_string(static_cast<int>(slot)),
                 "No font file found for text (install fonts-noto-core, or set ZEN_FONT_LATIN / "
                 "ZEN_FONT_DEVANAGARI); text is measured approximately and not drawn");
        return nullptr;
    }
    // At the limit of 48 the handle with the lowest clock value is closed to make room. A returned
    // pointer may therefore become invalid at the next Get() that opens a font, so callers should
    // fetch it again and not store it.
    if (s.open.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(s.open.begin(), s.open.end(),
                                       [](auto& a, auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        s.open.erase(oldest);
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        WarnOnce("open:" + file, fmt::format("Font file '{}' cannot be opened: {}", file, TTF_GetError()));
        return nullptr;
    }
    // Script and style both follow the face that was actually chosen, because they have to fit the
    // file that was opened.
    const bool deva = c.slot == FontSlot::DevanagariRegular || c.slot == FontSlot::DevanagariBold;
    TTF_SetFontScriptName(font, deva ? "Deva" : "Latn");
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    TTF_SetFontStyle(font, c.synthetic);
    s.open[key] = {font, s.clock};
    return font;
}

bool FontLibrary::HasGlyph(int family, FontSlot slot, char32_t cp) {
    // Coverage does not depend on size, so one fixed size lets all checks of a face share a
    // handle. With no font the answer is false.
    TTF_Font* f = Get(family, slot, 16);
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

// Resolved paths and the SDL_ttf start-up are kept, so reopening needs no new file search.
// Pointers from earlier Get() calls become invalid.
void FontLibrary::CloseAll() {
    State& s = S();
    for (auto& [key, f] : s.open) TTF_CloseFont(f.font);
    s.open.clear();
}

}  // namespace engine::ui
