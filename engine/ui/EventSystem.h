#pragma once
// EventSystem: turns pointer input into UI events. One per scene (the most recently enabled one
// is `current()`); it works fully headless, so tests and tools drive screens by injecting
// pointer events exactly as the window layer does.
//
// Positions are screen pixels, origin bottom left, y up (the same pixels as
// Canvas::SetScreenSize). Injected events are handled at once, in this order:
//   down:  (touch) exit/enter to the object under the finger; deselect if the press is elsewhere;
//          pointer down to the nearest handler (the click target; failing one, the nearest click
//          handler); the nearest drag handler is remembered and told of a potential drag.
//   move:  exit/enter as the pointer crosses objects (exits first, from the old object up to
//          the common ancestor, then enters); the mouse hovers without a press, a finger only
//          while down. Past the drag threshold (pixelDragThreshold, from the press point) the
//          drag handler gets begin-drag, then drag on every move; a press whose drag is taken by
//          another object (a list's scroll view) gets its pointer up and no click.
//   up:    pointer up to the press target; click if the pointer is still over that target and no
//          other object took a drag; drop on the object under it and end-drag when dragging;
//          (touch) exits, as the finger has left the screen.
// Every frame the pointers still known are ray cast again, so objects that move under a still
// pointer get their enter/exit. Losing application focus cancels every press (up, no click),
// so a held on-screen pedal is never stuck.

#include <glm/glm.hpp>
#include <map>
#include <string_view>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class InputField;

class EventSystem final : public Component {
public:
    static constexpr int kMouseLeft = -1;
    static constexpr int kMouseRight = -2;
    static constexpr int kMouseMiddle = -3;

    int pixelDragThreshold = 10;
    float multiClickTime = 0.3f;  // seconds between presses that count as a double click

    static EventSystem* current();

    // Raised when a finger (not the mouse) goes down, before the press is hit-tested, so a
    // listener may show hidden controls and the same touch already reaches them.
    Event<> onTouchDown;

    void InjectPointerDown(int pointerId, glm::vec2 screen);
    void InjectPointerMove(int pointerId, glm::vec2 screen);
    void InjectPointerUp(int pointerId, glm::vec2 screen);
    // The press ends without a click (touch cancelled, focus lost).
    void InjectPointerCancel(int pointerId);
    void InjectScroll(glm::vec2 screen, glm::vec2 delta);
    // Text typed or pasted, and editing keys: go to the selected object.
    void InjectText(std::string_view utf8);
    void InjectKey(UiKey key);
    // A tap: down and up at one point.
    void Tap(glm::vec2 screen, int pointerId = 0);
    void CancelAllPointers();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* g);
    // The object under the pointer (UI only), or nullptr.
    bool IsPointerOverGameObject(int pointerId = kMouseLeft) const;
    const PointerEventData* GetPointer(int pointerId) const;
    // The focused text field, if any: the window layer starts text input (and on phones shows
    // the keyboard, a number pad when the field asks for one) while this is set.
    InputField* focusedInputField() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    static void Describe(Fields<EventSystem>& f);

private:
    PointerEventData& Pointer(int id);
    GameObject* RaycastTop(glm::vec2 screen);
    void HandleEnterExit(PointerEventData& e, GameObject* newEnter);
    void ProcessMove(PointerEventData& e);
    void ProcessDrag(PointerEventData& e);
    void Release(PointerEventData& e, bool allowClick);
    void DeselectIfSelectionChanged(GameObject* pressed);

    std::map<int, PointerEventData> pointers_;
    std::vector<int> pointerIds_;  // reused by the per-frame refresh
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine::ui
