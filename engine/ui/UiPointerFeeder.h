#pragma once
// UiPointerFeeder: hands the mouse and the touch screen to the UI. Every frame it passes what
// the input devices saw (the mouse's moves and left button, every finger's begin, move, lift or
// cancel) to the current EventSystem as pointer events, so on-screen controls work with a mouse
// on a desktop and with fingers on a touch screen. Fingers keep their touch ids as pointer ids;
// the mouse is the left-button pointer.
//
// One feeder serves a world: when several are enabled, only the first one enabled feeds, so
// no event reaches the UI twice.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::ui {

class UiPointerFeeder : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Describe(Fields<UiPointerFeeder>&) {}

private:
    void FeedMouse();
    void FeedTouches();

    glm::vec2 lastMouse_{-1.0f};
};

}  // namespace engine::ui
