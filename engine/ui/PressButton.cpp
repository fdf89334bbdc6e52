#include "engine/ui/PressButton.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {
namespace {
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void PressButton::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void PressButton::OnPointerDown(PointerEventData& e) {
    if (!interactable || e.button != PointerButton::Left || Contains(pressing_, e.pointerId)) return;
    pressing_.push_back(e.pointerId);
    if (pressing_.size() == 1) onPointerDown.Invoke();
    // A press is contact, also for the mouse, whose enter came before its button went down.
    SetContact(e.pointerId, true);
    RefreshLook();
}

void PressButton::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Release(e.pointerId);
    if (!e.IsTouch()) SetContact(e.pointerId, false);  // a finger's exit follows from the event system
    RefreshLook();
}

void PressButton::OnPointerEnter(PointerEventData& e) {
    if (!interactable) return;
    if (e.IsTouch() || e.pressed) SetContact(e.pointerId, true);
}

void PressButton::OnPointerExit(PointerEventData& e) { SetContact(e.pointerId, false); }

void PressButton::Release(int pointerId) {
    if (!Contains(pressing_, pointerId)) return;
    std::erase(pressing_, pointerId);
    if (pressing_.empty()) onPointerUp.Invoke();
}

void PressButton::SetContact(int pointerId, bool on) {
    if (on == Contains(contact_, pointerId)) return;
    if (on) {
        contact_.push_back(pointerId);
        if (contact_.size() == 1) onPointerEnter.Invoke();
    } else {
        std::erase(contact_, pointerId);
        if (contact_.empty()) onPointerExit.Invoke();
    }
}

void PressButton::Update() {
    // The mouse button can be let go over another object; this button then hears no up or
    // exit (its press went to the other object), so contact held by the mouse is checked here.
    const EventSystem* events = EventSystem::current();
    for (std::size_t i = contact_.size(); i-- > 0;) {
        const int id = contact_[i];
        if (id >= 0) continue;
        const PointerEventData* p = events ? events->GetPointer(id) : nullptr;
        if (!p || !p->pressed) SetContact(id, false);
    }
    RefreshLook();
}

void PressButton::OnDisable() {
    // Let go of everything: what a held button drives must come back to rest.
    std::vector<int> pressing = pressing_;
    for (int id : pressing) Release(id);
    std::vector<int> contact = contact_;
    for (int id : contact) SetContact(id, false);
    heldLook_ = false;
    RefreshLook();
}

void PressButton::SetHeldLook(bool held) {
    heldLook_ = held;
    RefreshLook();
}

void PressButton::RefreshLook() {
    const bool held = isPressed() || heldLook_;
    if (held == shownHeld_) return;
    shownHeld_ = held;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->CrossFadeColor(held ? pressedColor : normalColor, 0.0f, true, true);
    // Only a picture apart from the hit area shrinks: the area itself keeps its size, so a finger
    // near its edge does not slip off because the button shrank under it.
    if (&g->gameObject() == &gameObject()) return;
    if (held) authoredScale_ = g->transform().localScale();
    g->transform().SetLocalScale(held ? authoredScale_ * pressedScale : authoredScale_);
}

void PressButton::Describe(Fields<PressButton>& f) {
    f("onPointerDown", &PressButton::onPointerDown);
    f("onPointerUp", &PressButton::onPointerUp);
    f("onPointerEnter", &PressButton::onPointerEnter);
    f("onPointerExit", &PressButton::onPointerExit);
    f("interactable", &PressButton::interactable);
    f("targetGraphic", &PressButton::targetGraphic);
    f("normalColor", &PressButton::normalColor);
    f("pressedColor", &PressButton::pressedColor);
    f("pressedScale", &PressButton::pressedScale);
}

ZEN_COMPONENT(PressButton);

}  // namespace engine::ui
