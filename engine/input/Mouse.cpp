/*
 * Gathers mouse input between frames and serves it as steady per-frame values. The setters write
 * live or pending fields, Latch copies these into the frame fields, and Read and the getters look
 * only at the frame fields. Position is a state that persists, whereas motion and wheel are sums
 * that start again from zero after each latch.
 */
#include "engine/input/Mouse.h"

#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {

// The values index kControls and are also the control numbers Read switches on, so the enum and
// the table must keep the same order.
enum Control { kPosition, kDelta, kScroll, kLeft, kRight, kMiddle, kBack, kForward, kPress, kCount };
constexpr ControlDesc kControls[kCount] = {
    {"position", ControlType::Vector2},   {"delta", ControlType::Vector2},
    {"scroll", ControlType::Vector2},     {"leftButton", ControlType::Button},
    {"rightButton", ControlType::Button}, {"middleButton", ControlType::Button},
    {"backButton", ControlType::Button},  {"forwardButton", ControlType::Button},
    {"press", ControlType::Button},
};

}  // namespace

// Five slots, one for each MouseButton, whose value is the slot index.
Mouse::Mouse(std::string name) : InputDevice(DeviceKind::Mouse, std::move(name)), buttons_(5) {}

Mouse* Mouse::current() {
    InputSystem* s = InputSystem::Current();
    return s ? s->FirstDevice<Mouse>() : nullptr;
}

void Mouse::SetPosition(const glm::vec2& p) {
    livePosition_ = p;
    MarkActivity();
}

void Mouse::Move(const glm::vec2& delta) {
    // Moves add up until the next latch: (3, 0) and then (2, 1) give a delta of (5, 1) for that
    // frame.
    livePosition_ += delta;
    pendingDelta_ += delta;
    MarkActivity();
}

void Mouse::Scroll(const glm::vec2& notches) {
    pendingScroll_ += notches;
    MarkActivity();
}

void Mouse::SetButton(MouseButton b, bool down) {
    if (buttons_.Set(static_cast<std::size_t>(b), down)) MarkActivity();
}

void Mouse::Latch(double /*now*/) {
    buttons_.Latch();
    position_ = livePosition_;
    delta_ = pendingDelta_;
    scroll_ = pendingScroll_;
    // Without this reset the same motion would be reported again next frame. The position is kept,
    // so a resting mouse still has one.
    pendingDelta_ = pendingScroll_ = glm::vec2(0.f);
}

ControlValue Mouse::Read(const ControlAddress& a) const {
    ControlValue v;
    switch (a.control) {
        case kPosition:
            v = ControlValue::Vec2(position_);
            break;
        case kDelta:
            v = ControlValue::Vec2(delta_);
            break;
        case kScroll:
            v = ControlValue::Vec2(scroll_);
            break;
        // "press" shares the left button's reading but keeps its own control number.
        case kLeft:
        case kPress:
            v = ControlValue::Float(IsDown(MouseButton::Left) ? 1.f : 0.f);
            break;
        case kRight:
            v = ControlValue::Float(IsDown(MouseButton::Right) ? 1.f : 0.f);
            break;
        case kMiddle:
            v = ControlValue::Float(IsDown(MouseButton::Middle) ? 1.f : 0.f);
            break;
        case kBack:
            v = ControlValue::Float(IsDown(MouseButton::Back) ? 1.f : 0.f);
            break;
        case kForward:
            v = ControlValue::Float(IsDown(MouseButton::Forward) ? 1.f : 0.f);
            break;
        default:
            return ControlValue::Float(0.f);
    }
    return SelectPart(v, a.part);
}

bool Mouse::ResolveControl(std::string_view path, ControlAddress& address, ControlType& type) {
    return ResolveInTable(kControls, kCount, path, address, type);
}

}  // namespace engine::input
