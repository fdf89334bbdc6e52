/*
 * Keeps the list of enabled toggles and enforces that at most one is on. A toggle reports in when
 * it turns on, and the group then clears the rest by writing their state directly. List order
 * decides which toggle is "first", and dead references are dropped whenever one joins or leaves.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle& t) {
    // Erasing before adding prevents duplicates; a toggle that registers again moves to the end.
    std::erase_if(toggles_, [&t](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
    toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    std::erase_if(toggles_, [&t](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // Iterates over a copy, because a listener may enable, disable or regroup toggles and so
    // change toggles_.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& r : toggles) {
        Toggle* t = r.Get();
        if (!t || t == &on || !t->isOn_) continue;
        t->isOn_ = false;  // another one is on now, so switching off is always allowed here
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Raised for the loop, or Set would refuse to switch off the last toggle that is on.
    allowSwitchOff = true;
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.Get()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get()) {
            // Goes through SetIsOn, so listeners hear of this automatic choice.
            t->SetIsOn(true);
            return;
        }
}

void ToggleGroup::Start() {
    // Toggles authored on in one group: keep the first of them.
    std::vector<Toggle*> on = ActiveToggles();
    // Silent, unlike the step below: surplus toggles are corrected without telling listeners.
    if (on.size() > 1) NotifyToggleOn(*on.front(), false);
    EnsureValidState();
}

void ToggleGroup::Describe(Fields<ToggleGroup>& f) { f("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

ZEN_COMPONENT(ToggleGroup);

}  // namespace engine::ui
