#include "core/PlayerEventHandler.h"

#include "engine/core/ComponentRegistry.h"

void PlayerEventHandler::Start() {
    PlayerEventHandler* current = instance_.Get();
    // One that is already being destroyed is no longer there to serve.
    if (!current || current->IsBeingDestroyed()) {
        instance_ = this;
    } else if (current != this) {
        engine::Destroy(this);
    }
}

ZEN_COMPONENT(PlayerEventHandler);
