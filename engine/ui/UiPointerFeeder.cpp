/*
 * Polls the mouse and touch screen once per frame and replays what they report as pointer events
 * on the current EventSystem. Enabled feeders share one list in order of enabling, and Update does
 * work only for the one at its front. When that one is disabled it leaves the list, and the next
 * takes over at its own Update.
 */
#include "engine/ui/UiPointerFeeder.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {
// A function-local static is built on first use, so it exists whenever the first feeder is
// enabled.
std::vector<Ref<UiPointerFeeder>>& Feeders() {
    static std::vector<Ref<UiPointerFeeder>> feeders;
    return feeders;
}
}  // namespace

void UiPointerFeeder::OnEnable() { Feeders().emplace_back(this); }

void UiPointerFeeder::OnDisable() {
    std::erase_if(Feeders(), [this](const Ref<UiPointerFeeder>& f) { return !f || f.Get() == this; });
}

void UiPointerFeeder::Update() {
    auto& feeders = Feeders();
    // Empty refs go first; one left at the front would match no feeder and stop all feeding.
    std::erase_if(feeders, [](const Ref<UiPointerFeeder>& f) { return !f; });
    if (feeders.empty() || feeders.front().Get() != this) return;
    if (!EventSystem::current()) return;
    FeedMouse();
    FeedTouches();
}

void UiPointerFeeder::FeedMouse() {
    using engine::input::Mouse;
    using engine::input::MouseButton;
    const Mouse* mouse = Mouse::current();
    if (!mouse) return;
    EventSystem& events = *EventSystem::current();
    const glm::vec2 p = mouse->position();
    constexpr int kMouse = EventSystem::kMouseLeft;
    // The move goes out before a press or release, so the pointer is already at p when the button
    // event arrives. An unmoved mouse sends no moves.
    if (p != lastMouse_) events.InjectPointerMove(kMouse, p);
    lastMouse_ = p;
    // A click within one frame still reads as down for that frame, and as released in the next.
    if (mouse->WasPressedThisFrame(MouseButton::Left)) events.InjectPointerDown(kMouse, p);
    if (mouse->WasReleasedThisFrame(MouseButton::Left)) events.InjectPointerUp(kMouse, p);
}

void UiPointerFeeder::FeedTouches() {
    using engine::input::TouchPhase;
    const engine::input::Touchscreen* screen = engine::input::Touchscreen::current();
    if (!screen) return;
    EventSystem& events = *EventSystem::current();
    for (const engine::input::Touch& t : screen->touches()) {
        switch (t.phase) {
            case TouchPhase::Began: events.InjectPointerDown(t.touchId, t.position); break;
            case TouchPhase::Moved: events.InjectPointerMove(t.touchId, t.position); break;
            case TouchPhase::Ended: events.InjectPointerUp(t.touchId, t.position); break;
            case TouchPhase::Canceled: events.InjectPointerCancel(t.touchId); break;
            // A resting finger sends nothing; its last reported position stands.
            case TouchPhase::Stationary:
            case TouchPhase::None: break;
        }
    }
}

ZEN_COMPONENT(UiPointerFeeder);

}  // namespace engine::ui
