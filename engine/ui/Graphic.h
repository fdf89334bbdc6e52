#pragma once
// Graphic: base of everything the UI draws (Image, Text). Its colour is multiplied by a tint
// that selectables' transitions and cross-fades animate, and by the alpha of the canvas groups
// above it. A graphic with raycastTarget set takes pointer hits over its rect; one without lets
// them through to what is behind it.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class RectTransform;
class UiMeshBuilder;

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;  // the root canvas above (or on) this object
    float pixelScale() const;  // pixels per layout unit of that canvas (1 without one)

    glm::vec4 tint() const { return tint_; }
    void SetTint(glm::vec4 t) { tint_ = t; }
    // Animates the tint on real or game time (0 s: at once). Without useAlpha the alpha stays.
    void CrossFadeColor(glm::vec4 target, float duration, bool ignoreTimeScale, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Geometry in local space.
    virtual void Populate(UiMeshBuilder& mesh) = 0;
    // Pointer hits inside the rect may be refused (e.g. transparent parts); local space.
    virtual bool RaycastFilter(glm::vec2 /*local*/) const { return true; }

    void Awake() override;

    static void Describe(Fields<Graphic>& f);

private:
    glm::vec4 tint_{1.0f};
};

}  // namespace engine::ui
