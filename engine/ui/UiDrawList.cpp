/*
 * Flattens the canvases into one vertex array plus commands that each cover a consecutive range of
 * it. Build walks each canvas and lets its graphics fill the list through a mesh builder. The
 * order of the walk is the order of drawing, so nothing is sorted.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/text/GlyphRunCache.h"

namespace engine::ui {

void UiDrawList::Clear() {
    vertices_.clear();
    commands_.clear();
}

void UiDrawList::AddTriangles(const UiTextureRef& texture, const UiClip& clip, const UiVertex* v, std::size_t n) {
    if (n == 0) return;
    // Merges only with the last command, since joining an earlier one would change what covers
    // what. Textures A, A, B, A under one clip give three commands.
    if (commands_.empty() || !(commands_.back().texture == texture) || !(commands_.back().clip == clip)) {
        UiDrawCommand cmd;
        cmd.texture = texture;
        cmd.clip = clip;
        cmd.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        commands_.push_back(cmd);
    }
    vertices_.insert(vertices_.end(), v, v + n);
    commands_.back().vertexCount += static_cast<std::uint32_t>(n);
}

void UiDrawList::Build(World& world) {
    Clear();
    Canvas::RootCanvases(world, canvases_);
    for (Canvas* canvas : canvases_) {
        const float scale = canvas->scaleFactor();
        UiTree::Walk(*canvas, [&](GameObject& g, const UiWalkState& st) {
            if (st.alpha <= 0) return;
            for (const auto& c : g.components()) {
                auto* graphic = dynamic_cast<Graphic*>(c.get());
                if (!graphic || !graphic->enabled() || graphic->IsBeingDestroyed()) continue;
                glm::vec4 multiplier = graphic->tint();
                // Inherited opacity multiplies the graphic's own: a tint alpha of 0.5 under 0.5
                // draws at 0.25.
                multiplier.a *= st.alpha;
                UiMeshBuilder mesh(*this, graphic->rectTransform().localToScreen(), st.clip, multiplier, scale);
                graphic->Populate(mesh);
            }
        });
    }
    // Trimmed last, once every graphic has fetched its runs for this build.
    GlyphRunCache::Trim();
}

}  // namespace engine::ui
