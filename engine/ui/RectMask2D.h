#pragma once
// RectMask2D: clips the drawing and the pointer hits of everything below it to its rect (the
// screen-aligned bounds of it, if rotated). Nested masks intersect. A scroll view's viewport
// carries one so that list items outside it neither show nor take taps.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::ui {

class RectMask2D final : public Component {
public:
    void Awake() override;
    static void Describe(Fields<RectMask2D>& f);
};

}  // namespace engine::ui
