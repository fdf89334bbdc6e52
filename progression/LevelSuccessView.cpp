/*
 * Registers the success panel's marker, which adds no behaviour.
 */
#include "progression/LevelSuccessView.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::LicenseLevel {

ZEN_COMPONENT(LevelSuccessView);

}  // namespace Script::LicenseLevel
