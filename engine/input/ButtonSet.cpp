/*
 * Turns button changes that arrive at any moment into per-frame state: Set records them live, then
 * Latch publishes them and keeps the previous frame for edge tests.
 */
#include "engine/input/ButtonSet.h"

#include <algorithm>

namespace engine::input {

ButtonSet::ButtonSet(std::size_t count)
    : live_(count), pressedSinceLatch_(count), frame_(count), prev_(count) {}

bool ButtonSet::Set(std::size_t i, bool down) {
    if (i >= live_.size() || static_cast<bool>(live_[i]) == down) return false;
    live_[i] = down;
    if (down) pressedSinceLatch_[i] = 1;
    return true;
}

void ButtonSet::Latch() {
    // Must come before frame_ is rewritten, or no press or release edge would ever show.
    prev_ = frame_;
    for (std::size_t i = 0; i < live_.size(); ++i) frame_[i] = live_[i] || pressedSinceLatch_[i];
    std::fill(pressedSinceLatch_.begin(), pressedSinceLatch_.end(), 0);
}

void ButtonSet::ReleaseAll() {
    // frame_ is left alone, so held buttons read as released from the next Latch.
    std::fill(live_.begin(), live_.end(), 0);
    std::fill(pressedSinceLatch_.begin(), pressedSinceLatch_.end(), 0);
}

bool ButtonSet::AnyDown() const {
    return std::any_of(frame_.begin(), frame_.end(), [](std::uint8_t b) { return b != 0; });
}

}  // namespace engine::input
