#include "progression/LostTextComponent.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::LicenseLevel {

ZEN_COMPONENT(LostTextComponent);

}  // namespace Script::LicenseLevel
