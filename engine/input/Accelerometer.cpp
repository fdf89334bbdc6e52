/*
 * Keeps a live acceleration, written by the attached SDL sensor or by a direct caller, and copies
 * it into the frame value at each latch. Read and acceleration() see only the latched copy, so a
 * reading holds steady between latches. The device owns its sensor handle and closes it on
 * replacement or destruction.
 */
#include "engine/input/Accelerometer.h"

#include <SDL_sensor.h>

#include <cmath>

#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {
constexpr ControlDesc kControls[] = {{"acceleration", ControlType::Vector3}};
}

Accelerometer::Accelerometer(std::string name) : InputDevice(DeviceKind::Accelerometer, std::move(name)) {}

Accelerometer::~Accelerometer() {
    if (sensor_) SDL_SensorClose(sensor_);
}

Accelerometer* Accelerometer::current() {
    InputSystem* s = InputSystem::Current();
    return s ? s->FirstDevice<Accelerometer>() : nullptr;
}

void Accelerometer::AttachSdl(_SDL_Sensor* sensor) {
    if (sensor_ && sensor_ != sensor) SDL_SensorClose(sensor_);
    sensor_ = sensor;
}

void Accelerometer::SetAcceleration(const glm::vec3& g) {
    // One NaN or infinite component drops the whole vector, so the last good reading stays.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return;
    if (g != live_) MarkActivity();
    live_ = g;
}

void Accelerometer::Latch(double /*now*/) {
    if (sensor_) {
        float data[3] = {0, 0, 0};
        // SDL reports m/s^2 as the reaction to gravity (face up: +9.8 z); we read the pull, in g.
        if (SDL_SensorGetData(sensor_, data, 3) == 0)
            SetAcceleration(glm::vec3(data[0], data[1], data[2]) * (-1.f / SDL_STANDARD_GRAVITY));
    }
    // Runs even when the sensor read failed, in which case the previous live value is latched
    // again.
    acceleration_ = live_;
}

ControlValue Accelerometer::Read(const ControlAddress& a) const {
    if (a.control != 0) return ControlValue::Float(0.f);
    return SelectPart(ControlValue::Vec3(acceleration_), a.part);
}

bool Accelerometer::ResolveControl(std::string_view path, ControlAddress& address, ControlType& type) {
    return ResolveInTable(kControls, 1, path, address, type);
}

}  // namespace engine::input
