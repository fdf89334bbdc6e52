#pragma once
// LostTextComponent: marks the failure text of the result screen.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace Script::LicenseLevel {

class LostTextComponent : public engine::Component {
public:
    engine::Ref<engine::ui::Text> loseText;

    static void Describe(engine::Fields<LostTextComponent>& f) {
        f("loseText", &LostTextComponent::loseText);
    }
};

}  // namespace Script::LicenseLevel
