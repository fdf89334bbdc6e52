#pragma once
// HelperCutOut: the cut-out of a hand element's mask. Four dark panels (top, bottom, left, right)
// cover the mask's rect except a hole over the control the element points at, `padding` layout
// units larger than the control on every side; the hole follows the control while the mask
// shows. Without a shown control the panels close the hole (the whole rect is dimmed).
//
// The UI has no stencil cut-outs, so the hole is the space the four panels leave free.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

class GamePlayUIHelperChildObject;

class HelperCutOut : public engine::Component {
public:
    engine::Ref<engine::GameObject> top, bottom, left, right;
    float padding = 14.0f;  ///< layout units around the control

    void LateUpdate() override;
    // Lays the panels out around the element's shown control now.
    void Fit();

    static void Describe(engine::Fields<HelperCutOut>& f);

private:
    engine::Ref<GamePlayUIHelperChildObject> element_;
    bool looked_ = false;
    glm::vec4 lastHole_{-1.0f};
    glm::vec2 lastArea_{-1.0f};
};
