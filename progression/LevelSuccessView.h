#pragma once
// LevelSuccessView: marks the success panel of the result screen.

#include "engine/core/Component.h"

namespace Script::LicenseLevel {

class LevelSuccessView : public engine::Component {};

}  // namespace Script::LicenseLevel
