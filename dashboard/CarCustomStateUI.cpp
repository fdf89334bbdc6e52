/*
 * Copies the player's speed into a field whenever content calls UpdateSpeedometer; nothing here
 * runs per frame.
 */
#include "dashboard/CarCustomStateUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/World.h"

using Script::TrafficRuleSystem::PlayerGameManager;

PlayerGameManager* CarCustomStateUI::PlayerGameInstance() {
    // The gate is asked only while the reference is empty. It is fed the type's generation, which
    // keeps a scene without a player from being searched on every call.
    if (!player_ && playerGate_.Due(gameObject().world().typeGeneration<PlayerGameManager>()))
        player_ = gameObject().world().FindObjectOfType<PlayerGameManager>();
    return player_.Get();
}

// With no player found, the last copied speed stays as it was.
void CarCustomStateUI::UpdateSpeedometer() {
    if (const PlayerGameManager* player = PlayerGameInstance())
        _currentSpeed = static_cast<float>(player->CurrentSpeed());
}

void CarCustomStateUI::Describe(engine::Fields<CarCustomStateUI>& f) {
    f("_currentSpeed", &CarCustomStateUI::_currentSpeed);
}

ZEN_COMPONENT(CarCustomStateUI);

namespace {
// A custom dashboard binds its refresh in content (a button, a timer, an animation event).
const bool registered = [] {
    engine::MethodRegistry::Register("CarCustomStateUI", "UpdateSpeedometer", &CarCustomStateUI::UpdateSpeedometer);
    return true;
}();
}  // namespace
