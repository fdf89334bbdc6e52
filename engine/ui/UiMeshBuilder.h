#pragma once
// UiMeshBuilder: what a Graphic draws with. Geometry is given in the graphic's local space
// (layout units, origin at the pivot); the builder maps it to screen pixels, multiplies colours by
// the tint and group alpha, and drops shapes that lie wholly outside the clip rect.

#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine::ui {

class UiMeshBuilder {
public:
    UiMeshBuilder(UiDrawList& list, const glm::mat4& localToScreen, const UiClip& clip, glm::vec4 colorMultiplier,
                  float pixelScale)
        : list_(list), matrix_(localToScreen), clip_(clip), multiplier_(colorMultiplier), pixelScale_(pixelScale) {}

    // An axis-aligned quad in local space showing the texture area uvMin..uvMax (texture space:
    // v = 0 is the top row), upright.
    void AddQuad(const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, const UiTextureRef& texture);
    // As AddQuad, moved so that its upper-left corner lands on a whole pixel (crisp text).
    void AddQuadSnapped(const Rect& local, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                        const UiTextureRef& texture);
    // A convex polygon (fan from the first point); uv of each point given.
    void AddPolygon(const glm::vec2* local, const glm::vec2* uv, int count, glm::vec4 color, const UiTextureRef& texture);

    float pixelScale() const { return pixelScale_; }  // pixels per layout unit of the canvas

private:
    UiDrawList& list_;
    glm::mat4 matrix_;
    UiClip clip_;
    glm::vec4 multiplier_;
    float pixelScale_;
};

}  // namespace engine::ui
