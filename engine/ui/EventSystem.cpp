/*
 * Turns injected pointer, scroll, text and key input into handler calls on UI objects. Every
 * pointer id has an entry in pointers_ that carries its state from press through moves to release:
 * position, hover, pressed object and drag target. Moves update the hover first and then the drag;
 * a release ends both press and drag. Text and keys go to the selected object, wherever the
 * pointer is. Handlers run in the middle of these steps and can change objects, selection and
 * pointers, so much of the state is read again after a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiRaycaster.h"

namespace engine::ui {
namespace {
Ref<EventSystem>& Current() {
    static Ref<EventSystem> ref;
    return ref;
}

// Negative ids are mouse buttons; the others are fingers.
bool IsMouse(int id) { return id < 0; }

PointerButton ButtonOf(int id) {
    if (id == EventSystem::kMouseRight) return PointerButton::Right;
    if (id == EventSystem::kMouseMiddle) return PointerButton::Middle;
    return PointerButton::Left;
}

// Both walks start at the objects themselves, so if one contains the other, the container is the
// result. Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* x = &a->transform(); x; x = x->parent())
        for (Transform* y = &b->transform(); y; y = y->parent())
            if (x == y) return &x->gameObject();
    return nullptr;
}
}  // namespace

EventSystem* EventSystem::current() { return Current().Get(); }

// The system enabled last becomes the current one.
void EventSystem::OnEnable() { Current() = this; }

void EventSystem::OnDisable() {
    // Ends presses and drags so their objects still get pointer up and end drag.
    // InjectPointerCancel has no active check, unlike the other Inject calls, so it works while
    // disabling.
    CancelAllPointers();
    // Another system enabled later stays current.
    if (Current().Get() == this) Current().Reset();
}

PointerEventData& EventSystem::Pointer(int id) {
    auto [it, added] = pointers_.try_emplace(id);
    if (added) {
        it->second.pointerId = id;
        it->second.button = ButtonOf(id);
    }
    return it->second;
}

const PointerEventData* EventSystem::GetPointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

GameObject* EventSystem::RaycastTop(glm::vec2 screen) {
    return UiRaycaster::Raycast(gameObject().world(), screen).gameObject;
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* e = GetPointer(id);
    return e && e->pointerCurrentRaycast.Get() != nullptr;
}

void EventSystem::HandleEnterExit(PointerEventData& e, GameObject* newEnter) {
    GameObject* old = e.pointerEnter.Get();
    if (!newEnter || !old) {
        // Leaving everything (or entering from nowhere): exit all that were entered.
        std::vector<Ref<GameObject>> hovered;
        // The list is emptied before any handler runs, so a handler that gets back here finds
        // nothing left to exit a second time.
        hovered.swap(e.hovered);
        for (auto& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
        e.pointerEnter.Reset();
        if (!newEnter) return;
    }
    if (old == newEnter && e.pointerEnter.Get()) return;
    // Objects from the common ancestor up stay entered: moving between two children of a panel
    // exits one and enters the other, without touching the panel. Coming from nowhere the root is
    // null, so the enters climb to the top of the hierarchy.
    GameObject* root = CommonRoot(old, newEnter);
    if (old) {
        for (Transform* t = &old->transform(); t; t = t->parent()) {
            GameObject* g = &t->gameObject();
            if (g == root) break;
            ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& x) { x.OnPointerExit(e); });
            std::erase_if(e.hovered, [g](const Ref<GameObject>& r) { return !r || r.Get() == g; });
        }
    }
    e.pointerEnter = newEnter;
    // Enters go from the new object outward to the common ancestor; `hovered` runs from the
    // innermost object outward too (the order exits go in), so each entered object goes in
    // after the ones entered before it, ahead of the objects that stay hovered.
    std::size_t at = 0;
    for (Transform* t = &newEnter->transform(); t; t = t->parent()) {
        GameObject* g = &t->gameObject();
        if (g == root) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& x) { x.OnPointerEnter(e); });
        // An enter handler may have shortened the list, so the insertion point must not lie past
        // its end.
        at = std::min(at, e.hovered.size());
        e.hovered.emplace(e.hovered.begin() + static_cast<std::ptrdiff_t>(at++), g);
    }
}

// Pressing within the selected object keeps the selection and pressing elsewhere clears it; the
// pressed object is not selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::SetSelectedGameObject(GameObject* g) {
    if (selecting_) return;  // a select handler selecting something else: ignored, as it would recurse
    if (g == selected_.Get()) return;
    selecting_ = true;
    if (GameObject* old = selected_.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // Changed between the two calls: OnDeselect still sees the old selection, OnSelect already the
    // new one.
    selected_ = g;
    if (g) ExecuteEvents::Execute<ISelectHandler>(g, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::InjectPointerDown(int id, glm::vec2 screen) {
    if (!isActiveAndEnabled()) return;
    if (!IsMouse(id)) onTouchDown.Raise();
    PointerEventData& e = Pointer(id);
    if (e.pressed) Release(e, false);  // a lost release: end the old press first
    if (IsMouse(id) && id != kMouseLeft) {
        // Other mouse buttons share the left button's hover.
        InjectPointerMove(kMouseLeft, screen);
    }
    e.delta = screen - e.position;
    e.position = screen;
    GameObject* over = RaycastTop(screen);
    e.pointerCurrentRaycast = over;
    e.pressed = true;
    e.used = false;
    e.eligibleForClick = true;
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = screen;
    e.delta = {0, 0};

    // Must come before the down handlers, or it could clear a selection one of them has just made.
    DeselectIfSelectionChanged(over);
    if (!IsMouse(id) || id == kMouseLeft) {
        if (e.pointerEnter.Get() != over || !over) HandleEnterExit(e, over);
    }

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // Without a down handler the nearest click handler counts as pressed, so objects that only
    // handle clicks can be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const double now = gameObject().world().unscaledTime();
    // Each gap is measured from the previous press: with multiClickTime 0.3, mouse presses on one
    // object at 0, 0.2 and 0.4 seconds count 1, 2 and 3. Unscaled time keeps this working while
    // the game is paused.
    if (pressed && pressed == e.lastPress.Get() && now - e.clickTime < multiClickTime)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;

    e.pointerPress = pressed;
    e.rawPointerPress = over;
    // The drag target is fixed at the press; what the pointer passes over later doesn't change it.
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* d = e.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            d, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::ProcessMove(PointerEventData& e) {
    GameObject* over = RaycastTop(e.position);
    e.pointerCurrentRaycast = over;
    // A finger that is not down is not anywhere; the mouse hovers without a press.
    if (IsMouse(e.pointerId) ? e.pointerId == kMouseLeft : e.pressed) HandleEnterExit(e, over);
}

// Runs the drag for a pointer that has just moved: begins it once the threshold is reached, then
// sends OnDrag, in the same call for the first step.
void EventSystem::ProcessDrag(PointerEventData& e) {
    GameObject* drag = e.pointerDrag.Get();
    if (!e.pressed || !drag || !e.IsPointerMoving()) return;
    if (!e.dragging) {
        const glm::vec2 d = e.position - e.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths are compared: with a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not.
        if (e.useDragThreshold && glm::dot(d, d) < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
    }
    // When one object takes both press and drag, the press goes on, and letting go over it still
    // clicks.
    if (GameObject* press = e.pointerPress.Get(); press && press != drag) {
        // Another object took the drag: the press is over, without a click.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.rawPointerPress.Reset();
    }
    // Fetched again because the handlers above may have destroyed the target or ended the drag.
    if (GameObject* d = e.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::InjectPointerMove(int id, glm::vec2 screen) {
    if (!isActiveAndEnabled()) return;
    PointerEventData& e = Pointer(id);
    e.delta = screen - e.position;
    e.position = screen;
    // The hover is refreshed first, so drag handlers see what is under the pointer now.
    ProcessMove(e);
    ProcessDrag(e);
}

// Ends a press in a fixed order: pointer up, then click or drop, then end drag. With allowClick
// false neither click nor drop is sent. It uses the last raycast, so callers that have a new
// position must refresh that first.
void EventSystem::Release(PointerEventData& e, bool allowClick) {
    GameObject* over = e.pointerCurrentRaycast.Get();
    if (GameObject* press = e.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read again, since the up handler may have destroyed the object or ended the press.
    GameObject* press = e.pointerPress.Get();
    // A click needs the release to resolve to the same handler as the press. A drop is sent only
    // when there is no click.
    if (allowClick && press && press == clickHandler && e.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    } else if (allowClick && e.dragging && e.pointerDrag.Get()) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(e); });
    }
    e.eligibleForClick = false;
    // Kept for the next press to compare with when it counts repeated clicks.
    e.lastPress = e.pointerPress;
    e.pointerPress.Reset();
    e.rawPointerPress.Reset();
    // The dragging flag and the target are cleared only afterwards, so OnEndDrag still sees them.
    if (e.dragging)
        if (GameObject* d = e.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag.Reset();
    e.pressed = false;
    if (e.IsTouch()) HandleEnterExit(e, nullptr);  // the finger has left the screen
}

void EventSystem::InjectPointerUp(int id, glm::vec2 screen) {
    if (!isActiveAndEnabled()) return;
    PointerEventData& e = Pointer(id);
    if (!e.pressed) return;
    e.delta = screen - e.position;
    e.position = screen;
    // A release at a new place first counts as a move, so the last stretch is still dragged and
    // can even start the drag.
    if (e.IsPointerMoving()) {
        ProcessMove(e);
        ProcessDrag(e);
    } else {
        e.pointerCurrentRaycast = RaycastTop(screen);
    }
    if (!e.pressed) return;  // a handler cancelled the press meanwhile
    Release(e, true);
    // Finger entries last only as long as the touch; mouse entries stay and keep their hover.
    if (e.IsTouch()) pointers_.erase(id);
}

// Ends a press without click or drop. Unknown ids are ignored, and a mouse entry survives with its
// hover.
void EventSystem::InjectPointerCancel(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    if (it->second.pressed) Release(it->second, false);
    if (it->second.IsTouch()) {
        // Matters for a touch entry that was not pressed; after a Release the hover is already
        // empty.
        HandleEnterExit(it->second, nullptr);
        pointers_.erase(id);
    }
}

void EventSystem::CancelAllPointers() {
    // The ids are copied first because cancelling a touch erases its entry, which would break a
    // loop over the map.
    std::vector<int> ids;
    for (auto& [id, e] : pointers_)
        if (e.pressed || e.IsTouch()) ids.push_back(id);
    for (int id : ids) InjectPointerCancel(id);
}

void EventSystem::InjectScroll(glm::vec2 screen, glm::vec2 delta) {
    if (!isActiveAndEnabled()) return;
    // The wheel shares the left button's pointer, so scrolling also moves the hover to this place,
    // but it sends no drag.
    PointerEventData& e = Pointer(kMouseLeft);
    e.delta = screen - e.position;
    e.position = screen;
    ProcessMove(e);
    e.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(e); });
    // Cleared so that later events of this pointer don't carry an old scroll.
    e.scrollDelta = {0, 0};
}

void EventSystem::InjectText(std::string_view utf8) {
    if (!isActiveAndEnabled() || utf8.empty()) return;
    ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::InjectKey(UiKey key) {
    if (!isActiveAndEnabled()) return;
    ExecuteEvents::Execute<ITextInputHandler>(selected_.Get(), [&](ITextInputHandler& h) { h.OnKey(key); });
}

void EventSystem::Tap(glm::vec2 screen, int pointerId) {
    InjectPointerDown(pointerId, screen);
    InjectPointerUp(pointerId, screen);
}

InputField* EventSystem::focusedInputField() const {
    GameObject* g = selected_.Get();
    if (!g) return nullptr;
    auto* field = g->GetComponent<InputField>();
    // A selected field that isn't focused gives null as well.
    return field && field->isFocused() ? field : nullptr;
}

void EventSystem::Update() {
    // Things move under still pointers (panels slide, lists scroll): refresh enter/exit.
    pointerIds_.clear();
    // Only pointers that can hover are refreshed: the left mouse entry and those held down.
    for (auto& [id, e] : pointers_)
        if (id == kMouseLeft || e.pressed) pointerIds_.push_back(id);
    for (int id : pointerIds_) {
        // Looked up again by id, since handlers called for an earlier pointer may have erased this
        // one.
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        // The pointer itself has not moved, and no drag step follows.
        it->second.delta = {0, 0};
        ProcessMove(it->second);
    }
    // Destroyed or hidden objects lose the selection, so they get no more text or keys.
    if (GameObject* s = selected_.Get(); s && (s->IsBeingDestroyed() || !s->activeInHierarchy()))
        SetSelectedGameObject(nullptr);
}

void EventSystem::OnApplicationFocus(bool focused) {
    // A release made while another window has the focus may never arrive, so presses are ended
    // here.
    if (!focused) CancelAllPointers();
}

void EventSystem::Describe(Fields<EventSystem>& f) {
    f("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    f("multiClickTime", &EventSystem::multiClickTime);
}

ZEN_COMPONENT(EventSystem);

}  // namespace engine::ui
