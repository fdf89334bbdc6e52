/*
 * Holds one waiting callback in a static slot that requests fill and delivery or cancelling
 * empties.
 */
#include "engine/sdk/ScreenCapture.h"

#include <utility>

namespace engine::sdk {
namespace {
ScreenCapture::Callback& Waiting() {
    static ScreenCapture::Callback waiting;
    return waiting;
}
}  // namespace

void ScreenCapture::Request(Callback done) { Waiting() = std::move(done); }
bool ScreenCapture::Pending() { return static_cast<bool>(Waiting()); }

void ScreenCapture::Deliver(Image picture) {
    Callback done = std::move(Waiting());
    // Emptied before the call, so a new request made inside the callback is kept.
    Waiting() = nullptr;
    if (done) done(std::move(picture));
}

void ScreenCapture::Cancel() { Waiting() = nullptr; }

}  // namespace engine::sdk
