/*
 * Turns a left click on a mirror's frame into an event that carries the mirror's id; other pointer
 * buttons are ignored, and no view is switched here.
 */
#include "controls/MirrorInputGetter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"

void MirrorInputGetter::OnPointerClick(engine::ui::PointerEventData& e) {
    if (e.button != engine::ui::PointerButton::Left) return;
    OnClickEvent.Invoke(id);
}

void MirrorInputGetter::Describe(engine::Fields<MirrorInputGetter>& f) {
    f("viewId", &MirrorInputGetter::id);  // "id" names the component in content
    f("objectToChangeState", &MirrorInputGetter::objectToChangeState);
    f("OnClickEvent", &MirrorInputGetter::OnClickEvent);
}

ZEN_COMPONENT(MirrorInputGetter);
