#pragma once
// CanvasGroup: settings for a whole subtree. Alpha multiplies the opacity of everything below;
// interactable false makes every Selectable below non-interactable; blocksRaycasts false lets
// pointer rays pass through the subtree. Groups combine down the hierarchy (alphas multiply,
// flags AND) unless a group sets ignoreParentGroups, which starts afresh from it. A disabled
// CanvasGroup component has no effect.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined settings that apply to `object` (its own groups included).
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static float CombinedAlpha(const GameObject& object);

    static void Describe(Fields<CanvasGroup>& f);
};

}  // namespace engine::ui
