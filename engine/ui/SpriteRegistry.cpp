/*
 * Keeps one process-wide table from sprite id to shared, read-only picture. Find tries the sources
 * in a fixed order: registered pixels, a pending painter, the remembered misses, the built-in
 * shapes and last the loader. What it finds is stored, so later lookups are a plain map hit.
 * Register, RegisterOnDemand, Remove and Clear each step the generation, which tells holders to
 * look their id up again. The table has no lock, so calls must not overlap across threads.
 */
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine::ui {
namespace {
struct Registry {
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
    SpriteRegistry::Loader loader;
    std::set<std::string> missing;
    std::unordered_map<std::string, std::function<void()>> onDemand;
    std::uint64_t nextUid = 1;
    std::uint64_t generation = 1;
};
// Built on the first call, so a Register run from another file's static initialiser finds the
// table ready.
Registry& R() {
    static Registry r;
    return r;
}

// A white shape with anti-aliased edges: coverage of a rounded rectangle of radius r.
std::vector<std::uint8_t> Shape(int size, float radius) {
    // Only alpha is rewritten below. The colour bytes stay 255 even where a pixel is transparent,
    // so a filtered edge does not turn dark.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4), 255);
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float cx = std::abs(x + 0.5f - half) - (half - radius);
            const float cy = std::abs(y + 0.5f - half) - (half - radius);
            // A signed distance from the inner box of half-size half - radius. With size 64 and
            // radius 24 the box reaches 8 from the centre: the corner pixel gives hypot(23.5,
            // 23.5) = 33.2 and alpha 0, while the middle of the left edge gives 23.5 and alpha 1.
            const float outside = std::hypot(std::max(cx, 0.0f), std::max(cy, 0.0f)) + std::min(std::max(cx, cy), 0.0f);
            const float a = std::clamp(radius - outside + 0.5f, 0.0f, 1.0f);
            px[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    return px;
}

// Each call takes a new uid, so a picture replaced under the same id is still told apart by
// caches. A ppu of zero or less becomes 100.
std::shared_ptr<const Sprite> Make(const std::string& id, int w, int h, std::vector<std::uint8_t> rgba, glm::vec4 border,
                                   float ppu) {
    auto s = std::make_shared<Sprite>();
    s->id = id;
    s->width = w;
    s->height = h;
    s->rgba = std::move(rgba);
    s->border = border;
    s->pixelsPerUnit = ppu > 0 ? ppu : 100.0f;
    s->uid = R().nextUid++;
    return s;
}

std::shared_ptr<const Sprite> BuiltIn(const std::string& id) {
    if (id == "ui/white") return Make(id, 1, 1, {255, 255, 255, 255}, {}, 100);
    // The border equals the corner radius, so the round corners lie outside the 16-pixel middle
    // that stretches.
    if (id == "ui/rounded") return Make(id, 64, 64, Shape(64, 24), {24, 24, 24, 24}, 100);
    if (id == "ui/circle") return Make(id, 128, 128, Shape(128, 64), {}, 100);
    return nullptr;
}
}  // namespace

bool SpriteRegistry::Register(const std::string& id, int width, int height, std::vector<std::uint8_t> rgba,
                              glm::vec4 border, float ppu) {
    // The cast comes before the multiplication, so large sizes are not multiplied as int. A 2x2
    // sprite needs exactly 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Error("Sprite '{}' not registered: {}x{} pixels need {} bytes, {} given", id, width, height,
                   static_cast<long long>(width) * height * 4, rgba.size());
        return false;
    }
    R().sprites[id] = Make(id, width, height, std::move(rgba), border, ppu);
    // Find looks at sprites before misses, so this matters after a later Remove: the id is then
    // tried afresh, not answered from an old miss.
    R().missing.erase(id);
    R().onDemand.erase(id);
    ++R().generation;
    return true;
}

std::uint64_t SpriteRegistry::generation() { return R().generation; }

void SpriteRegistry::RegisterOnDemand(const std::string& id, std::function<void()> paint) {
    if (id.empty() || !paint) return;
    Registry& r = R();
    // Pixels already drawn are dropped, or Find would return them and never reach the new painter.
    r.sprites.erase(id);
    r.missing.erase(id);
    r.onDemand[id] = std::move(paint);
    ++r.generation;
}

bool SpriteRegistry::Registered(const std::string& id) { return R().sprites.count(id) > 0; }

bool SpriteRegistry::Known(const std::string& id) {
    const Registry& r = R();
    return r.sprites.count(id) > 0 || r.onDemand.count(id) > 0;
}

void SpriteRegistry::SetLoader(Loader loader) {
    R().loader = std::move(loader);
    // A new loader may know ids the old one did not.
    R().missing.clear();
}

std::shared_ptr<const Sprite> SpriteRegistry::Find(const std::string& id) {
    if (id.empty()) return nullptr;
    Registry& r = R();
    if (auto it = r.sprites.find(id); it != r.sprites.end()) return it->second;
    if (auto it = r.onDemand.find(id); it != r.onDemand.end()) {
        // Taken out first: a painter that fails to register its id is not called again.
        std::function<void()> paint = std::move(it->second);
        // The entry goes before the call because the painter runs Register, which changes this
        // same map.
        r.onDemand.erase(it);
        paint();
        if (auto drawn = r.sprites.find(id); drawn != r.sprites.end()) return drawn->second;
        Log::Error("Sprite '{}' was to be drawn on demand, but its painter did not register it", id);
    }
    if (r.missing.count(id)) return nullptr;
    // Built-ins come before the loader, so a loader cannot replace them, but Register can, as
    // registered sprites are found first.
    std::shared_ptr<const Sprite> s = BuiltIn(id);
    if (!s && r.loader) {
        Sprite loaded;
        // Loaded pixels must pass the same size check as Register; a mismatch counts as not found.
        if (r.loader(id, loaded) && loaded.width > 0 && loaded.height > 0 &&
            loaded.rgba.size() == static_cast<std::size_t>(loaded.width) * loaded.height * 4)
            s = Make(id, loaded.width, loaded.height, std::move(loaded.rgba), loaded.border, loaded.pixelsPerUnit);
    }
    if (!s) {
        r.missing.insert(id);
        Log::Warning("Sprite '{}' not found; the image is drawn in its plain colour", id);
        return nullptr;
    }
    // The generation stays as it is, so a first lookup does not send every holder back to the
    // table.
    r.sprites[id] = s;
    return s;
}

void SpriteRegistry::Remove(const std::string& id) {
    // Only the table's reference goes; a holder's shared pointer keeps the picture alive.
    R().sprites.erase(id);
    R().onDemand.erase(id);
    ++R().generation;
}

// The loader stays installed and uids keep counting, so a picture made afterwards never reuses an
// old uid.
void SpriteRegistry::Clear() {
    R().sprites.clear();
    R().missing.clear();
    R().onDemand.clear();
    ++R().generation;
}

}  // namespace engine::ui
