#pragma once
// Mouse: pointer position, motion, wheel and buttons.
//
// Screen space, here and for every pointer and touch: window pixels, origin at the bottom-left
// corner, y up. Controls: "position", "delta" (motion since the last frame), "scroll" (wheel
// notches since the last frame; y up/away), "leftButton", "rightButton", "middleButton",
// "backButton", "forwardButton", "press" (the left button). Vector controls take "/x", "/y",
// "/up", "/down", "/left", "/right".

#include <glm/glm.hpp>

#include "engine/input/ButtonSet.h"
#include "engine/input/InputDevice.h"

namespace engine::input {

enum class MouseButton { Left, Right, Middle, Back, Forward };

class Mouse final : public InputDevice {
public:
    explicit Mouse(std::string name = "Mouse");

    // The first mouse of the current InputSystem, or nullptr.
    static Mouse* current();

    // Live state.
    void SetPosition(const glm::vec2& p);  // a jump: no motion delta
    void Move(const glm::vec2& delta);     // relative motion; the position follows
    void Scroll(const glm::vec2& notches);
    void SetButton(MouseButton b, bool down);

    // Frame state.
    glm::vec2 position() const { return position_; }
    glm::vec2 delta() const { return delta_; }
    glm::vec2 scroll() const { return scroll_; }
    bool IsDown(MouseButton b) const { return buttons_.Down(static_cast<std::size_t>(b)); }
    bool WasPressedThisFrame(MouseButton b) const {
        return buttons_.PressedThisFrame(static_cast<std::size_t>(b));
    }
    bool WasReleasedThisFrame(MouseButton b) const {
        return buttons_.ReleasedThisFrame(static_cast<std::size_t>(b));
    }

    ControlValue Read(const ControlAddress& address) const override;
    void Latch(double now) override;
    void ReleaseAll() override { buttons_.ReleaseAll(); }

    static bool ResolveControl(std::string_view path, ControlAddress& address, ControlType& type);

private:
    ButtonSet buttons_;
    glm::vec2 livePosition_{0.f}, pendingDelta_{0.f}, pendingScroll_{0.f};
    glm::vec2 position_{0.f}, delta_{0.f}, scroll_{0.f};
};

}  // namespace engine::input
