/*
 * On Awake, marks its object to survive scene loads and sets the World's target frame rate.
 */
#include "shell/lifecycle/DonotDestroy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

void DonotDestroy::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    gameObject().world().targetFrameRate = kTargetFrameRate;
}

ZEN_COMPONENT(DonotDestroy);
