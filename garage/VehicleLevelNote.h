#pragma once
// VehicleLevelNote: on a level card, tells the player that the vehicle chosen in the garage cannot
// finish this level (the motorbike is never backed into a bay) instead of letting them fail: the
// note shows over the card and the card cannot be pressed. It looks again each time the card is
// shown, so a new choice in the garage counts on the way back to the list.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace Script::LicenseLevel {
class LevelSelectionUI;
}

class VehicleLevelNote : public engine::Component {
public:
    engine::Ref<engine::GameObject> note;  // shown while the level is out of reach

    // Whether the selected vehicle can finish the card's level (true without a selection).
    bool SelectedVehicleCanFinish() const;
    void Refresh();

    void Start() override;
    void OnEnable() override;

    static void Describe(engine::Fields<VehicleLevelNote>& f);

private:
    bool started_ = false;
};
