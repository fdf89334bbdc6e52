#pragma once
// How Rigidbody::AddForce and AddTorque read their vector.

namespace engine {

enum class ForceMode {
    Force,           // newtons, spread over the next physics step (uses the mass)
    Acceleration,    // m/s², spread over the next physics step (ignores the mass)
    Impulse,         // N·s, applied at once (uses the mass)
    VelocityChange,  // m/s, applied at once (ignores the mass)
};

}  // namespace engine
