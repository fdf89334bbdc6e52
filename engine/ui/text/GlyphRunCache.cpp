/*
 * Returns a shared, rasterised run for a text in a given font and size, creating it on the first
 * request. Get() builds a string key, rasterises on a miss, and stamps the entry with a growing
 * clock. Trim() reads those stamps, and the shared_ptr counts, to choose what to drop.
 */
#include "engine/ui/text/GlyphRunCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
struct Entry {
    std::shared_ptr<GlyphRun> run;
    std::uint64_t lastUse = 0;
};
struct Cache {
    std::unordered_map<std::string, Entry> entries;
    std::uint64_t clock = 0;
    std::uint64_t nextId = 1;
};
Cache& C() {
    static Cache c;
    return c;
}

// The text goes last and the numbers contain no colon, so a colon in the text cannot make two keys
// collide: "a:b" gives "0:1:24:a:b".
std::string Key(int family, FontSlot slot, int px, std::string_view text) {
    std::string k = std::to_string(family) + ':' + std::to_string(static_cast<int>(slot)) + ':' + std::to_string(px) + ':';
    k.append(text);
    return k;
}

// Leaves `surface` null and the size zero on failure. The run is cached all the same, so later
// requests do not repeat the attempt.
void Rasterise(GlyphRun& run) {
    TTF_Font* font = FontLibrary::Get(run.family, run.slot, run.pixelSize);
    if (!font || run.text.empty()) return;
    run.ascent = TTF_FontAscent(font);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!raw) return;  // nothing visible (e.g. only spaces): the layout still has its width
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        Log::Warning("Text '{}' could not be converted for drawing: {}", run.text, SDL_GetError());
        return;
    }
    run.surface = rgba;
    run.width = rgba->w;
    run.height = rgba->h;
}
}  // namespace

std::shared_ptr<const GlyphRun> GlyphRunCache::Get(int family, FontSlot slot, int px, std::string_view text) {
    Cache& c = C();
    std::string key = Key(family, slot, px, text);
    ++c.clock;
    auto it = c.entries.find(key);
    if (it == c.entries.end()) {
        auto run = std::make_shared<GlyphRun>();
        run->id = c.nextId++;
        run->family = family;
        run->slot = slot;
        run->pixelSize = px;
        run->text = std::string(text);
        Rasterise(*run);
        it = c.entries.emplace(std::move(key), Entry{std::move(run), 0}).first;
    }
    it->second.lastUse = c.clock;
    return it->second.run;
}

void GlyphRunCache::Trim(std::size_t keep) {
    Cache& c = C();
    if (c.entries.size() <= keep) return;
    std::vector<std::pair<std::uint64_t, const std::string*>> idle;
    // A count of 1 means that only the cache holds the run. Runs in use are skipped, so the cache
    // may stay above `keep`.
    for (auto& [key, e] : c.entries)
        if (e.run.use_count() == 1) idle.emplace_back(e.lastUse, &key);
    std::sort(idle.begin(), idle.end());
    std::vector<std::string> drop;
    for (auto& [use, key] : idle) {
        if (c.entries.size() - drop.size() <= keep) break;
        drop.push_back(*key);
    }
    // Keys were copied because the pointers in `idle` refer to the entries being erased.
    for (auto& k : drop) c.entries.erase(k);
}

std::size_t GlyphRunCache::Count() { return C().entries.size(); }
// Runs held elsewhere survive, and `nextId` is not reset, so ids do not repeat.
void GlyphRunCache::Clear() { C().entries.clear(); }

}  // namespace engine::ui
