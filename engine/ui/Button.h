#pragma once
// Button: raises onClick when clicked (pointer down and up on it) while interactable.
// onClick is a content-bindable event: scenes wire buttons to objects and methods in data.

#include "engine/core/SerializedEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    SerializedEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it from code (as a tap would), if interactable.
    void Press();

    static void Describe(Fields<Button>& f);
};

}  // namespace engine::ui
