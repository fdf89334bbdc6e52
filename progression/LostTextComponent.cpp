/*
 * Registers the component and exposes its text reference to reflection under the field name
 * loseText.
 */
#include "progression/LostTextComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace Script::LicenseLevel {

ZEN_COMPONENT(LostTextComponent);

}  // namespace Script::LicenseLevel

void Script::LicenseLevel::LostTextComponent::Describe(engine::Fields<LostTextComponent>& f) {
    f("loseText", &LostTextComponent::loseText);
}
