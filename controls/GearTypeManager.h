#pragma once
// GearTypeManager: the gear lever of one on-screen layout, in the gearbox mode the player chose
// ("Auto" or "Manual", stored in ControlSave.gearType). It holds one lever per mode and shows
// only the one of the chosen mode; whichever lever the player moves, the gear comes out of
// OnGearChanged. Both modes deliver gears the same way (-1 reverse, 0 neutral, 1.. forward);
// they differ only in the layout of their levers.
//
//   created         listens to onGearChanged of every lever in the list
//   enabled         NotifyGearChanged(last gear), then SetGearType(stored mode)
//   SetGearType(m)  every lever off; the first lever of mode m takes the current gear (while
//                   still off, so only its state, its knob and the events change) and comes on;
//                   the mode is stored
//   NotifyGearChanged(g)  the last gear becomes g; OnGearChanged(g)
//
// The last gear is shared by every manager of the World for the whole run (both layouts show the
// same gear when the player switches hands). ShowGear moves the levers to a gear chosen elsewhere
// (a key) without announcing it.

#include <vector>

#include "controls/GearTypeProfile.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/Services.h"
#include "shell/settings/EGearType.h"

class GearTypeManager : public engine::Component {
public:
    std::vector<GearTypeProfile> gearTypeValueProviderList;
    engine::SerializedEvent<int> OnGearChanged;

    // The last gear notified by any manager.
    // (The current World's; neutral without one.)
    static int CurrentIndex() {
        const Shared* s = engine::FindCurrentService<Shared>();
        return s ? s->_currentIndex : 0;
    }

    void SetGearType(EGearType gearType);
    void NotifyGearChanged(int gear);
    // GearIndex of the first lever of that mode (0 when there is none); also becomes the last gear.
    int GetGearIndex(EGearType gearType);
    // Every lever shows `gear`; nothing is announced.
    void ShowGear(int gear);
    // The mode in use and its lever (nullptr before the first SetGearType or without one).
    EGearType CurrentGearType() const { return _currentGear.gearType; }
    GearValueGetter* CurrentLever() const { return _currentGear.gearValueGetter.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GearTypeManager>& f);

private:
    const GearTypeProfile* ProfileOf(EGearType gearType) const;

    static int& _currentIndex() { return engine::CurrentService<Shared>()._currentIndex; }
    GearTypeProfile _currentGear;
    engine::SubscriptionSet subscriptions_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Shared {
        int _currentIndex = 0;
    };
};
