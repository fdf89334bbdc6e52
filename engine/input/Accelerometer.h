#pragma once
// Accelerometer: the device's acceleration in units of g (1 = 9.81 m/s^2), including gravity.
// Axes of the screen held upright: x right, y up, z out of the screen toward the player.
// Gravity reads as a pull, so a phone lying face up on a table reads (0, 0, -1).
//
// Present only where the platform has one (SDL's sensor API reports it); otherwise there is no
// accelerometer device at all. Control: "acceleration" (3-vector; "/x", "/y", "/z").

#include <glm/glm.hpp>

#include "engine/input/InputDevice.h"

struct _SDL_Sensor;

namespace engine::input {

class Accelerometer final : public InputDevice {
public:
    explicit Accelerometer(std::string name = "Accelerometer");
    ~Accelerometer() override;

    // The first accelerometer of the current InputSystem, or nullptr.
    static Accelerometer* current();

    // Live state (tests, simulator); the SDL sensor writes it when attached.
    void SetAcceleration(const glm::vec3& g);
    // Frame state.
    glm::vec3 acceleration() const { return acceleration_; }

    ControlValue Read(const ControlAddress& address) const override;
    void Latch(double now) override;
    void ReleaseAll() override {}

    static bool ResolveControl(std::string_view path, ControlAddress& address, ControlType& type);

    // The SDL sensor behind this device (the InputSystem opens it); read at every latch.
    void AttachSdl(_SDL_Sensor* sensor);

private:
    glm::vec3 live_{0.f}, acceleration_{0.f};
    _SDL_Sensor* sensor_ = nullptr;
};

}  // namespace engine::input
