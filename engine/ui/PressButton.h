#pragma once
// PressButton: an on-screen button that reports contact rather than clicks — what pedals and
// steering buttons need. Four content-bindable callback lists:
//
//   onPointerDown   a pointer pressed on it (the first one, when several do)
//   onPointerUp     the last press on it ended, wherever the pointer is by then: a pedal
//                   pressed and then slid off stays pressed until the finger lifts
//   onPointerEnter  a pointer came into contact with it: a finger pressed on it or slid onto
//                   it, or the mouse moved over it with its button held
//   onPointerExit   the last contact ended: slid off, lifted, or the mouse button let go
//
// A mouse that merely hovers is not in contact, so hovering over a steering button steers
// nothing. A button that is disabled or hidden while held lets go first (up and exit are
// raised), so a pedal hidden by a change of layout can never stay pressed.
//
// While pressed (or while SetHeldLook says so, e.g. when a key drives what the button stands
// for) the target graphic shows pressedColor; a target graphic on a child (the picture over a
// larger hit area) also shrinks a little.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class PressButton : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerEnterHandler,
                    public IPointerExitHandler {
public:
    SerializedEvent<> onPointerDown;
    SerializedEvent<> onPointerUp;
    SerializedEvent<> onPointerEnter;
    SerializedEvent<> onPointerExit;

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // tinted while held; the Graphic on this object when unset
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.72f, 0.72f, 0.72f, 1.0f};
    float pressedScale = 0.94f;  // size while held, relative to the authored scale

    bool isPressed() const { return !pressing_.empty(); }
    bool inContact() const { return !contact_.empty(); }
    // Shows the held look without a pointer (the keyboard is pressing what this button stands for).
    void SetHeldLook(bool held);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Describe(Fields<PressButton>& f);

private:
    void SetContact(int pointerId, bool on);
    void Release(int pointerId);
    void RefreshLook();

    std::vector<int> pressing_;  // pointers holding it down
    std::vector<int> contact_;   // pointers touching it
    bool heldLook_ = false;
    bool shownHeld_ = false;
    glm::vec3 authoredScale_{1.0f};  // of the target graphic's object
};

}  // namespace engine::ui
