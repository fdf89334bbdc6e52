#pragma once
// ButtonUniteractable: turns a button's group of controls on and off as one: interactable with
// full opacity, or not interactable and faded to disabledAlpha. The group is the CanvasGroup on
// the same object, found on the first frame (or by the first call that comes before it).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/CanvasGroup.h"

namespace Script::LicenseLevel {

class ButtonUniteractable : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> group;
    float enabledAlpha = 1.0f;
    float disabledAlpha = 0.3f;
    engine::SerializedEvent<bool> onButtonInteractableChanged;

    void MakeButtonInteractable(bool on);

    void Start() override;

    static void Describe(engine::Fields<ButtonUniteractable>& f);
};

}  // namespace Script::LicenseLevel
