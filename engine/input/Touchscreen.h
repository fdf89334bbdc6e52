#pragma once
// Touchscreen: up to ten touches, each with its position, its motion this frame and its phase.
//
// Positions are in screen space (window pixels, origin bottom-left, y up; see Mouse.h). A
// touch's phase in a frame is Began in the frame it starts, Moved or Stationary while it lasts,
// Ended (or Canceled) in the frame it lifts; it is gone the frame after. A touch that begins
// and ends between two frames shows as Began in one frame and Ended in the next, so a quick tap
// is seen. The primary touch is the one that began when no other was down; when it lifts, the
// oldest touch still down takes over.
//
// Controls: "primaryTouch/position", "primaryTouch/delta", "primaryTouch/press",
// "primaryTouch/startPosition", the same without "primaryTouch/" (they read the primary
// touch), and "touch0".."touch9" followed by the same names (the frame's touches in the order
// they began). Vector controls take "/x", "/y", ...

#include <glm/glm.hpp>

#include <vector>

#include "engine/input/InputDevice.h"

namespace engine::input {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int touchId = 0;  // unique for the life of the device; never 0
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};  // motion since the last frame
    glm::vec2 startPosition{0.f};
    TouchPhase phase = TouchPhase::None;
    double startTime = 0;  // unscaled seconds of the frame it began
    bool isInProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
};

class Touchscreen final : public InputDevice {
public:
    static constexpr int kMaxTouches = 10;

    explicit Touchscreen(std::string name = "Touchscreen");

    // The first touch screen of the current InputSystem, or nullptr.
    static Touchscreen* current();

    // Live state. BeginTouch returns the new touch's id, or 0 when kMaxTouches are already
    // down. Unknown ids are ignored.
    int BeginTouch(const glm::vec2& position);
    void MoveTouch(int touchId, const glm::vec2& position);
    void EndTouch(int touchId);
    void CancelTouch(int touchId);
    // SDL finger events, by SDL's finger id.
    void FingerDown(long long fingerId, const glm::vec2& position);
    void FingerMotion(long long fingerId, const glm::vec2& position);
    void FingerUp(long long fingerId);

    // Frame state.
    const std::vector<Touch>& touches() const { return frame_; }  // in progress or ended this frame
    int touchesInProgress() const;
    const Touch* primaryTouch() const;
    const Touch* FindTouch(int touchId) const;

    ControlValue Read(const ControlAddress& address) const override;
    void Latch(double now) override;
    void ReleaseAll() override;

    static bool ResolveControl(std::string_view path, ControlAddress& address, ControlType& type);

private:
    struct Live {
        int id;
        long long finger;  // SDL finger id; -1 for touches begun by code
        glm::vec2 position, startPosition, pendingDelta{0.f};
        double startTime = 0;
        bool began = true, ended = false, canceled = false;
    };
    Live* FindLive(int id);
    Live* FindFinger(long long finger);
    int Begin(long long finger, const glm::vec2& position);

    std::vector<Live> live_;
    std::vector<Touch> frame_;
    int primaryId_ = 0;
    int nextId_ = 1;
};

}  // namespace engine::input
