#pragma once
// UiTree: the one walk over a canvas's objects that drawing and pointer ray casts share, so both
// see the same order and the same rules. Depth first in sibling order (= draw order); inactive
// objects and their subtrees are skipped, as are subtrees under a disabled nested Canvas. Along
// the way it combines canvas groups (alpha, interactable, blocksRaycasts) and RectMask2D clips,
// and brings every RectTransform in line with its Transform.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

struct UiWalkState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    UiClip clip;
};

class UiTree {
public:
    // Calls visit(GameObject&, const UiWalkState&) for every visible object of the canvas.
    template <typename F>
    static void Walk(Canvas& root, F&& visit) {
        root.UpdateLayout();
        Visit(root.gameObject(), UiWalkState{}, visit, true);
    }

private:
    template <typename F>
    static void Visit(GameObject& g, UiWalkState st, F& visit, bool isRoot) {
        if (!g.activeSelf() || g.IsBeingDestroyed()) return;
        if (auto* rt = g.GetComponent<RectTransform>()) rt->Sync();
        for (const auto& c : g.components()) {
            Component* comp = c.get();
            if (comp->IsBeingDestroyed()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                if (!group->enabled()) continue;
                if (group->ignoreParentGroups) {
                    st.alpha = group->alpha;
                    st.interactable = group->interactable;
                    st.blocksRaycasts = group->blocksRaycasts;
                } else {
                    st.alpha *= group->alpha;
                    st.interactable = st.interactable && group->interactable;
                    st.blocksRaycasts = st.blocksRaycasts && group->blocksRaycasts;
                }
            } else if (auto* mask = dynamic_cast<RectMask2D*>(comp)) {
                if (!mask->enabled()) continue;
                const Rect bounds = RectTransform::Of(g).ScreenBounds();
                st.clip.rect = st.clip.enabled ? st.clip.rect.Intersect(bounds) : bounds;
                st.clip.enabled = true;
            } else if (auto* nested = dynamic_cast<Canvas*>(comp)) {
                if (!isRoot && !nested->enabled()) return;
            }
        }
        visit(g, st);
        // Children may not change during the walk (drawing and ray casts do not edit the tree).
        for (Transform* child : g.transform().children()) Visit(child->gameObject(), st, visit, false);
    }
};

}  // namespace engine::ui
