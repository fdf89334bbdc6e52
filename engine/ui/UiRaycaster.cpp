/*
 * Finds the graphics under a screen point by making the same tree walk as drawing, then sorting
 * the hits by descending depth. Depth keeps counting across canvases, so hits from different
 * canvases can be compared directly.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

void UiRaycaster::RaycastAll(World& world, glm::vec2 screen, std::vector<UiRaycastHit>& out) {
    out.clear();
    int depth = 0;
    // Pointer moves ray-cast every frame: the canvas list and hit buffers are reused.
    thread_local std::vector<Canvas*> canvases;
    Canvas::RootCanvases(world, canvases);
    for (Canvas* canvas : canvases) {
        UiTree::Walk(*canvas, [&](GameObject& g, const UiWalkState& st) {
            // Skips this object only: the walk still goes on to its children, where a group with
            // ignoreParentGroups can turn blocking back on.
            if (!st.blocksRaycasts) return;
            if (st.clip.enabled && !st.clip.rect.Contains(screen)) return;
            for (const auto& c : g.components()) {
                auto* graphic = dynamic_cast<Graphic*>(c.get());
                if (!graphic || !graphic->enabled() || !graphic->raycastTarget || graphic->IsBeingDestroyed()) continue;
                glm::vec2 local;
                RectTransform& rt = graphic->rectTransform();
                if (!rt.ScreenPointToLocal(screen, local) || !rt.rect().Contains(local)) continue;
                if (!graphic->RaycastFilter(local)) continue;
                // The component's index is added to the object's base depth. An object with three
                // components starting at 0 uses 0 to 2, and the next starts at 3.
                out.push_back({&g, graphic, screen, depth + static_cast<int>(&c - g.components().data())});
            }
            depth += static_cast<int>(g.components().size());  // room for every graphic of the object
        });
    }
    std::stable_sort(out.begin(), out.end(), [](const UiRaycastHit& a, const UiRaycastHit& b) { return a.depth > b.depth; });
}

UiRaycastHit UiRaycaster::Raycast(World& world, glm::vec2 screen) {
    // Reused between calls on a thread; the front hit is returned by value, so later calls don't
    // affect it.
    thread_local std::vector<UiRaycastHit> hits;
    RaycastAll(world, screen, hits);
    return hits.empty() ? UiRaycastHit{} : hits.front();
}

}  // namespace engine::ui
