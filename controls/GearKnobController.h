#pragma once
// GearKnobController: the knob of a gear lever, dragged across the gate. A drag in three phases:
//
//   begin  the knob remembers its slot, moves up to the lever (the parent of the slot's parent)
//          as its last child so it draws above the gate, and stops catching pointer ray casts
//          (so the slot under the finger can be hit);
//   move   it follows the pointer, clamped per axis to the rectangle between minimumPoint and
//          maximumPoint;
//   end    the nearest slot of gearPoints (planar distance; the first in the list on a tie)
//          becomes its slot and announces its gear; the knob sits in it again and catches ray
//          casts again.
//
// Every change of parent keeps the knob where it is on screen; the slot centres it (Seat). A
// knob switched off in mid-drag goes back to the slot it came from. A press on the knob is a
// press on the slot it sits in (the slot announces its gear again).

#include <vector>

#include "controls/GearPointHolder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class GearKnobController : public engine::Component,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler {
public:
    std::vector<engine::Ref<GearPointHolder>> gearPoints;
    engine::Ref<engine::GameObject> minimumPoint;  // one corner of the drag rectangle
    engine::Ref<engine::GameObject> maximumPoint;  // the opposite corner
    engine::Ref<engine::ui::Image> Icon;           // the knob's own image, found on the first frame

    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void Start() override;
    void OnDisable() override;

    static void Describe(engine::Fields<GearKnobController>& f);

private:
    void SetCatchesRays(bool on);

    engine::Ref<GearPointHolder> _transformAfterDrag;  // the slot the knob belongs to
    std::vector<float> _distanceToMeasure;
    bool dragging_ = false;
};
