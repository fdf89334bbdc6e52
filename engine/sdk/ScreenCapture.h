#pragma once
// ScreenCapture: the picture of a whole drawn frame, UI included, for whoever asks. The window's
// frame loop fulfils a request after the frame's last draw (before the buffer swap); headless runs
// have nobody to fulfil it, and the requester gives up after its own wait.
#include <functional>

#include "engine/render/Image.h"

namespace engine::sdk {

class ScreenCapture {
public:
    using Callback = std::function<void(Image picture)>;
    // Asks for the next drawn frame; a later request replaces an earlier one not yet fulfilled.
    static void Request(Callback done);
    static bool Pending();
    // The frame loop hands the drawn frame to the waiting request (nothing when none waits).
    static void Deliver(Image picture);
    static void Cancel();
};

}  // namespace engine::sdk
