/*
 * Stores frameRate in the world that holds this object, so a changed field applies from the next
 * Update.
 */
#include "shell/timing/FPSLimiter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void FPSLimiter::Apply() { gameObject().world().targetFrameRate = frameRate; }

void FPSLimiter::Describe(engine::Fields<FPSLimiter>& f) { f("frameRate", &FPSLimiter::frameRate); }

ZEN_COMPONENT(FPSLimiter);
