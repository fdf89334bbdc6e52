/*
 * Turns finger events into touches that hold still for a frame. Events edit the live list; Latch
 * rebuilds the frame list from it, chooses each touch's phase and drops touches whose end has been
 * reported. Finger ids serve only to match platform events to touches, while the game uses touch
 * ids. Reads go to the frame list alone, through a slot number or the primary touch.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>
#include <charconv>

#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {

enum Field { kPosition, kDelta, kPress, kStartPosition, kFieldCount };
constexpr ControlDesc kFields[kFieldCount] = {
    {"position", ControlType::Vector2},
    {"delta", ControlType::Vector2},
    {"press", ControlType::Button},
    {"startPosition", ControlType::Vector2},
};
// Stored as the index of an address to mean the primary touch instead of a slot in the frame list.
constexpr int kPrimary = -1;

}  // namespace

Touchscreen::Touchscreen(std::string name) : InputDevice(DeviceKind::Touchscreen, std::move(name)) {
    live_.reserve(kMaxTouches);
    // Twice the limit, because ended touches still waiting to be reported can sit beside a full
    // set of new ones.
    frame_.reserve(kMaxTouches * 2);
}

Touchscreen* Touchscreen::current() {
    InputSystem* s = InputSystem::Current();
    return s ? s->FirstDevice<Touchscreen>() : nullptr;
}

// Ended touches stay in the list until Latch reports them, but are hidden here, so they cannot be
// moved, ended again or turned into canceled ones.
Touchscreen::Live* Touchscreen::FindLive(int id) {
    for (Live& l : live_)
        if (l.id == id && !l.ended) return &l;
    return nullptr;
}

Touchscreen::Live* Touchscreen::FindFinger(long long finger) {
    for (Live& l : live_)
        if (l.finger == finger && !l.ended) return &l;
    return nullptr;
}

int Touchscreen::Begin(long long finger, const glm::vec2& position) {
    // Only touches still down count towards the limit, so a finger can land in the same frame in
    // which another lifted. Beyond the limit the result is 0, which FindTouch treats as no touch.
    const auto down = std::count_if(live_.begin(), live_.end(), [](const Live& l) { return !l.ended; });
    if (down >= kMaxTouches) return 0;
    Live l;
    l.id = nextId_++;
    l.finger = finger;
    l.position = l.startPosition = position;
    live_.push_back(l);
    MarkActivity();
    return l.id;
}

int Touchscreen::BeginTouch(const glm::vec2& position) {
    // These touches all share finger -1, so follow them by the returned touch id.
    return Begin(-1, position);
}

void Touchscreen::MoveTouch(int touchId, const glm::vec2& position) {
    if (Live* l = FindLive(touchId)) {
        // The step must be added before the position is overwritten. From (10, 10) to (15, 10) and
        // then (18, 12) the sum is (8, 2).
        l->pendingDelta += position - l->position;
        l->position = position;
        MarkActivity();
    }
}

void Touchscreen::EndTouch(int touchId) {
    if (Live* l = FindLive(touchId)) {
        l->ended = true;
        MarkActivity();
    }
}

void Touchscreen::CancelTouch(int touchId) {
    if (Live* l = FindLive(touchId)) {
        l->ended = l->canceled = true;
        MarkActivity();
    }
}

void Touchscreen::FingerDown(long long fingerId, const glm::vec2& position) {
    if (Live* l = FindFinger(fingerId)) {  // a missed "up": the old touch ends first
        l->ended = true;
    }
    // The finger id may now be in the list twice, but the older entry is marked ended, so
    // FindFinger returns the new one.
    Begin(fingerId, position);
}

void Touchscreen::FingerMotion(long long fingerId, const glm::vec2& position) {
    if (Live* l = FindFinger(fingerId)) MoveTouch(l->id, position);
}

void Touchscreen::FingerUp(long long fingerId) {
    if (Live* l = FindFinger(fingerId)) EndTouch(l->id);
}

void Touchscreen::ReleaseAll() {
    // Nothing is removed here: the touches show up as Canceled through Latch, and those that had
    // already lifted keep their own ending.
    for (Live& l : live_)
        if (!l.ended) l.ended = l.canceled = true;
}

void Touchscreen::Latch(double now) {
    frame_.clear();
    for (Live& l : live_) {
        Touch t;
        t.touchId = l.id;
        t.position = l.position;
        t.delta = l.pendingDelta;
        t.startPosition = l.startPosition;
        l.pendingDelta = glm::vec2(0.f);
        if (l.began) {
            l.began = false;
            // The start time is that of the latching frame, not of the event, and is set before it
            // is copied into the touch below.
            l.startTime = now;
            t.phase = TouchPhase::Began;  // even if it already lifted: it ends next frame
        } else if (l.ended) {
            t.phase = l.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            // The negative id marks the entry for removal. Touch 7 goes out with id 7, since that
            // was copied above, and its live entry becomes -7. This relies on ids being positive.
            l.id = -l.id;  // reported once; dropped below
        } else {
            // Only the net motion counts: a finger that goes 4 pixels right and 4 back within a
            // frame is Stationary.
            t.phase = t.delta != glm::vec2(0.f) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        t.startTime = l.startTime;
        frame_.push_back(t);
    }
    std::erase_if(live_, [](const Live& l) { return l.id < 0; });

    // The primary touch stays primary until the frame after it lifted.
    const Touch* primary = FindTouch(primaryId_);
    // With touches 1 and 2 down, lifting 1 keeps it primary in the frame that reports its end; in
    // the next frame 2 takes over. The search follows the list order, so the oldest touch in
    // progress wins.
    if (!primary) {
        primaryId_ = 0;
        for (const Touch& t : frame_)
            if (t.isInProgress()) {
                primaryId_ = t.touchId;
                break;
            }
    }
}

int Touchscreen::touchesInProgress() const {
    return static_cast<int>(
        std::count_if(frame_.begin(), frame_.end(), [](const Touch& t) { return t.isInProgress(); }));
}

const Touch* Touchscreen::FindTouch(int touchId) const {
    if (touchId == 0) return nullptr;
    for (const Touch& t : frame_)
        if (t.touchId == touchId) return &t;
    return nullptr;
}

const Touch* Touchscreen::primaryTouch() const {
    return FindTouch(primaryId_);
}

ControlValue Touchscreen::Read(const ControlAddress& a) const {
    const Touch* t = nullptr;
    // Other indexes are positions in this frame's list, not touch ids, so a touch can move to a
    // lower slot when an earlier one is dropped.
    if (a.index == kPrimary)
        t = primaryTouch();
    else if (a.index >= 0 && a.index < static_cast<int>(frame_.size()))
        t = &frame_[static_cast<std::size_t>(a.index)];
    const bool isFloat = a.control == kPress;
    // An empty slot reads as zero of the field's own type, so bindings still get a float or a
    // vector as expected.
    if (!t) return SelectPart(isFloat ? ControlValue::Float(0.f) : ControlValue::Vec2({0, 0}), a.part);
    ControlValue v;
    switch (a.control) {
        case kPosition:
            v = ControlValue::Vec2(t->position);
            break;
        case kDelta:
            v = ControlValue::Vec2(t->delta);
            break;
        case kPress:
            v = ControlValue::Float(t->isInProgress() ? 1.f : 0.f);
            break;
        case kStartPosition:
            v = ControlValue::Vec2(t->startPosition);
            break;
        default:
            return ControlValue::Float(0.f);
    }
    return SelectPart(v, a.part);
}

// Accepts "primaryTouch/position", "touch1/position" for slot 1, and plain "position", which means
// the primary touch.
bool Touchscreen::ResolveControl(std::string_view path, ControlAddress& address, ControlType& type) {
    int index = kPrimary;
    std::string_view rest = path;
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    if (EqualsIgnoreCase(head, "primaryTouch")) {
        if (slash == std::string_view::npos) return false;
        rest = path.substr(slash + 1);
    } else if (head.size() > 5 && EqualsIgnoreCase(head.substr(0, 5), "touch")) {
        const std::string_view digits = head.substr(5);
        int n = -1;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole rest must be a number within range, so "touch1x" and "touch-1" fail.
        if (ec != std::errc() || end != digits.data() + digits.size() || n < 0 || n >= kMaxTouches)
            return false;
        if (slash == std::string_view::npos) return false;
        index = n;
        rest = path.substr(slash + 1);
    }
    if (!ResolveInTable(kFields, kFieldCount, rest, address, type)) return false;
    // Set after the lookup, so the slot holds whatever the lookup wrote to the address.
    address.index = index;
    return true;
}

}  // namespace engine::input
