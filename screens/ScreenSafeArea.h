#pragma once
// ScreenSafeArea: the part of the screen that no notch, rounded corner or system bar covers, in
// screen pixels (origin bottom left, y up, like Canvas::ScreenSize()). Desktop windows have no
// cut-outs, so until a platform layer reports one the safe area is the whole screen; a phone port
// (or a test) sets the area it gets from the system. The area is a fact about the device's screen,
// so it is process-wide, not a World's.

#include "engine/ui/Rect.h"

class ScreenSafeArea {
public:
    ScreenSafeArea() = delete;

    // The reported safe area clipped to the screen, or the whole screen when none is reported.
    static engine::ui::Rect Get();
    // Reports the safe area; an empty rect (zero width or height) goes back to the whole screen.
    static void Set(const engine::ui::Rect& area);
    static void Reset();

private:
    static inline engine::ui::Rect reported_{};
    static inline bool hasReported_ = false;
};
