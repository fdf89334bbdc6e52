#pragma once
// MirrorInputGetter: one mirror view on screen that the player taps to switch it on or off.
// A tap raises OnClickEvent(id); the MirrorInputHandler listening does the switching. The tap
// target is this object (the mirror's frame); objectToChangeState is the view inside it.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/EventHandlers.h"

class MirrorInputGetter : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    int id = 0;
    engine::Ref<engine::GameObject> objectToChangeState;
    engine::SerializedEvent<int> OnClickEvent;

    void OnPointerClick(engine::ui::PointerEventData& e) override;

    static void Describe(engine::Fields<MirrorInputGetter>& f);
};
