#pragma once
// Toggle: an on/off switch. A click flips isOn (when interactable); onValueChanged reports every
// change. The `graphic` (a check mark) is shown while on. In a ToggleGroup at most one toggle is
// on, and unless the group allows it, the one that is on cannot be switched off by a click.

#include "engine/core/SerializedEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    SerializedEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // notifies
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Toggle>& f);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
