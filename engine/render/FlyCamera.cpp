/*
 * Steers its object from SDL's keyboard and mouse state. Start() takes the starting angles from
 * the transform; after that Update() owns the rotation and rewrites it from yaw_ and pitch_ every
 * frame, so a rotation set elsewhere does not last.
 */
#include "engine/render/FlyCamera.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

ZEN_COMPONENT(FlyCamera);

void FlyCamera::Describe(Fields<FlyCamera>& f) {
    f("speed", &FlyCamera::speed);
    f("fastMultiplier", &FlyCamera::fastMultiplier);
    f("lookSensitivity", &FlyCamera::lookSensitivity);
}

void FlyCamera::Start() {
    const glm::vec3 e = transform().eulerAngles();
    // Brings pitch into -180..180 so that the clamp in Update() works: 350 degrees becomes -10,
    // not 89.
    pitch_ = e.x > 180.0f ? e.x - 360.0f : e.x;
    yaw_ = e.y;
    int dx = 0, dy = 0;
    SDL_GetRelativeMouseState(&dx, &dy);  // drop movement from before the camera existed
}

void FlyCamera::Update() {
    // After a long hitch the camera moves at most a tenth of a second's distance.
    const float dt = std::min(Time::unscaledDeltaTime(), 0.1f);
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    auto down = [keys](SDL_Scancode a, SDL_Scancode b = SDL_SCANCODE_UNKNOWN) {
        return keys && (keys[a] || (b != SDL_SCANCODE_UNKNOWN && keys[b]));
    };

    int dx = 0, dy = 0;
    // Read even with no button held, so movement made meanwhile is discarded instead of turning
    // the view on the next press.
    const Uint32 buttons = SDL_GetRelativeMouseState(&dx, &dy);
    if (buttons != 0) {
        yaw_ += static_cast<float>(dx) * lookSensitivity;
        pitch_ = std::clamp(pitch_ + static_cast<float>(dy) * lookSensitivity, -89.0f, 89.0f);
    }
    transform().SetRotation(EulerToQuat({pitch_, yaw_, 0.0f}));

    glm::vec3 move(0.0f);
    if (down(SDL_SCANCODE_W, SDL_SCANCODE_UP)) move.z += 1;
    if (down(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)) move.z -= 1;
    if (down(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT)) move.x += 1;
    if (down(SDL_SCANCODE_A, SDL_SCANCODE_LEFT)) move.x -= 1;
    if (down(SDL_SCANCODE_E, SDL_SCANCODE_SPACE)) move.y += 1;
    if (down(SDL_SCANCODE_Q, SDL_SCANCODE_C)) move.y -= 1;
    if (move == glm::vec3(0.0f)) return;
    const float v = speed * (down(SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT) ? fastMultiplier : 1.0f);
    const Transform& t = transform();
    // Up and down follow the world's Y axis, while the other two follow the view.
    const glm::vec3 worldMove = t.right() * move.x + glm::vec3(0, move.y, 0) + t.forward() * move.z;
    transform().SetPosition(t.position() + glm::normalize(worldMove) * v * dt);
}

}  // namespace engine
