/*
 * Waits for the bay on its own object to raise onParked, then writes one fixed colour into the
 * listed renderers at once, with no blend over time.
 */
#include "rules/ColorLerpHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {

void ColorLerpHandler::Start() {
    ParkingPoints* bay = GetComponent<ParkingPoints>();
    if (!bay) {
        engine::Log::Error(
            "ColorLerpHandler on '{}': there is no ParkingPoints on this object, so the bay's colour "
            "never changes; put the handler on the bay",
            name());
        return;
    }
    // The callback captures this, so OnDestroy has to drop the link; the int the event carries is
    // ignored.
    link_ = bay->onParked.Subscribe([this](int) { ChangeColor(); });
}

void ColorLerpHandler::OnDestroy() {
    link_.Reset();
}

void ColorLerpHandler::ChangeColor() {
    // Empty references are skipped, so the remaining renderers still change.
    for (const engine::Ref<engine::MeshRenderer>& r : renderers)
        if (engine::MeshRenderer* renderer = r.Get())
            renderer->material().SetColor("_BaseColor", changeColor);
}

void ColorLerpHandler::Describe(engine::Fields<ColorLerpHandler>& f) {
    f("renderers", &ColorLerpHandler::renderers);
    f("changeColor", &ColorLerpHandler::changeColor);
}

ZEN_COMPONENT(ColorLerpHandler);

}  // namespace Script::TrafficRuleSystem
