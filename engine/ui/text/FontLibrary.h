#pragma once
// FontLibrary: finds the font files, opens each (file, pixel size) once, and configures it for
// shaping. A family has six faces: Latin regular/bold/italic/bold-italic and Devanagari
// regular/bold (italic Devanagari uses the upright face slanted).
//
// The default family "Sans" is Noto Sans with Noto Sans Devanagari, located with fontconfig.
// Each face can be overridden, in this order of precedence: SetFontFile(), then the environment
// variables ZEN_FONT_LATIN, ZEN_FONT_LATIN_BOLD, ZEN_FONT_LATIN_ITALIC, ZEN_FONT_LATIN_BOLD_ITALIC,
// ZEN_FONT_DEVANAGARI, ZEN_FONT_DEVANAGARI_BOLD. Devanagari faces are opened with the "Deva"
// script set, without which HarfBuzz does not form conjuncts or reorder matras.
//
// Fonts work without a window or video driver (SDL2_ttf needs no display).

#include <array>
#include <string>
#include <string_view>

#include "engine/ui/text/ScriptSplitter.h"

// SDL2_ttf's font handle (SDL_ttf.h is only needed where fonts are opened and used).
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

enum class FontSlot { LatinRegular, LatinBold, LatinItalic, LatinBoldItalic, DevanagariRegular, DevanagariBold };
inline constexpr int kFontSlotCount = 6;

class FontLibrary {
public:
    static constexpr const char* kDefaultFamily = "Sans";

    // Family index for a name; an unknown name logs a warning (once) and gives the default.
    static int Family(std::string_view name);
    // Adds (or replaces) a family; empty entries fall back to the default family's faces.
    static void RegisterFamily(const std::string& name, const std::array<std::string, kFontSlotCount>& files);
    // Overrides one face of the default family (empty: look it up again). Closes open fonts.
    static void SetFontFile(FontSlot slot, const std::string& path);
    // The file a face uses ("" when none could be found).
    static std::string FontFile(int family, FontSlot slot);

    static FontSlot SlotFor(Script script, bool bold, bool italic);
    // An open font at `pixelSize` pixels, or nullptr when no file can be opened (logged once).
    static TTF_Font* Get(int family, FontSlot slot, int pixelSize);
    static bool HasGlyph(int family, FontSlot slot, char32_t cp);

    // Closes every font (the library reopens them on demand).
    static void CloseAll();
};

}  // namespace engine::ui
