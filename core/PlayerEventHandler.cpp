#include "core/PlayerEventHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

void PlayerEventHandler::Start() {
    // One that is already being destroyed is no longer there to serve.
    if (!engine::ClaimServiceSlot(*this)) engine::Destroy(this);
}

ZEN_COMPONENT(PlayerEventHandler);
