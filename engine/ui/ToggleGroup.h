#pragma once
// ToggleGroup: makes its toggles mutually exclusive. With allowSwitchOff false one of them is
// always on once the group starts (the first, if none was).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::ui {

class Toggle;

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // A toggle of the group turned on: the others go off.
    void NotifyToggleOn(Toggle& t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff false: turns the first toggle on if none is.
    void EnsureValidState();

    void Start() override;
    static void Describe(Fields<ToggleGroup>& f);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
