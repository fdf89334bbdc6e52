#pragma once
// ButtonSet: the buttons of a device in their live and frame states (see InputDevice).
//
// A button pressed and released again before the frame is latched still reads as down for
// that one frame, so a quick tap is never lost.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::input {

class ButtonSet {
public:
    explicit ButtonSet(std::size_t count);

    // Live state. Out-of-range indices are ignored; returns true when the state changed.
    bool Set(std::size_t i, bool down);
    bool Live(std::size_t i) const { return i < live_.size() && live_[i]; }

    void Latch();
    void ReleaseAll();

    // Frame state.
    bool Down(std::size_t i) const { return i < frame_.size() && frame_[i]; }
    bool PressedThisFrame(std::size_t i) const { return Down(i) && !(i < prev_.size() && prev_[i]); }
    bool ReleasedThisFrame(std::size_t i) const { return !Down(i) && i < prev_.size() && prev_[i]; }
    bool AnyDown() const;
    std::size_t size() const { return live_.size(); }

private:
    std::vector<std::uint8_t> live_, pressedSinceLatch_, frame_, prev_;
};

}  // namespace engine::input
