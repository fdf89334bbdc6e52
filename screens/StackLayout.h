#pragma once
// StackLayout: lines up the direct children of its rect in a row (left to right) or a column (top
// to bottom), in sibling order, with padding and spacing, centred across the line; cards built at
// run time need no hand placement. With fitContent the rect grows or shrinks along the line to
// hold exactly its children, which is what a scroll view's content needs to scroll the right
// distance. Inactive children and children on their way out take no room. Sizes are the
// children's layout sizes: an enlarged (scaled) card does not push its neighbours.
// The layout runs in LateUpdate, after the frame's scripts have added or removed children.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::ui {
class RectTransform;
}

enum class StackDirection : int { Horizontal = 0, Vertical = 1 };

class StackLayout : public engine::Component {
public:
    StackDirection direction = StackDirection::Horizontal;
    // Layout units between neighbours.
    float spacing = 0.0f;
    // Left, right, top, bottom, in layout units.
    glm::vec4 padding{0.0f};
    bool fitContent = true;

    void LateUpdate() override { Arrange(); }
    // Places the children now.
    void Arrange();

    static void Describe(engine::Fields<StackLayout>& f);

private:
    std::vector<engine::ui::RectTransform*> items_;  // reused: the layout runs every frame
};
