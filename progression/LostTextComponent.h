#pragma once
// LostTextComponent: marks the failure text of the result screen.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"

namespace Script::LicenseLevel {

class LostTextComponent : public engine::Component {
public:
    engine::Ref<engine::ui::Text> loseText;

    static void Describe(engine::Fields<LostTextComponent>& f);
};

}  // namespace Script::LicenseLevel
