#pragma once
// SignGridLayout: lines up the direct children of its rect in a grid of equal cells, left to
// right and then top to bottom, as many columns as fit the rect's width (at least one), the rows
// centred across the width. With fitContent the rect's height follows the rows, so a scroll view
// over it scrolls exactly to the last card. Inactive children and children on their way out take
// no cell. Runs in LateUpdate, after the frame's scripts have built or removed cards.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine::ui {
class RectTransform;
}

namespace Signs {

class SignGridLayout : public engine::Component {
public:
    glm::vec2 cellSize{200.0f, 220.0f};  ///< layout units
    glm::vec2 spacing{24.0f, 24.0f};     ///< layout units between cells
    float padding = 16.0f;               ///< layout units around the grid
    bool fitContent = true;

    void LateUpdate() override { Arrange(); }
    void Arrange();
    int columns() const { return columns_; }

    static void Describe(engine::Fields<SignGridLayout>& f);

private:
    std::vector<engine::ui::RectTransform*> items_;  // reused: the layout runs every frame
    int columns_ = 1;
};

}  // namespace Signs
