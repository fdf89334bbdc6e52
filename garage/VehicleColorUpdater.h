#pragma once
// VehicleColorUpdater: the body colour chosen in the garage (one per scene, see Singleton).
//
// When created the current colour is the one stored under "VehicleColorSaveKey" (the authored
// defaultColor when nothing usable is stored), matched by name to the offered colours
// (allColorProfiles). Next/previous step through the offered colours with wrap; every change is
// stored and announced (onColorDataChanged), and the bodies that show it (VehicleMaterialUpdater)
// repaint themselves.
#include <vector>

#include "shell/singletons/Singleton.h"
#include "dashboard/IVehicleColorSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "garage/VehicleColorProfile.h"

class VehicleColorUpdater : public Singleton<VehicleColorUpdater>, public IVehicleColorSource {
public:
    engine::AssetRef<VehicleColorProfile> defaultColor;
    std::vector<engine::AssetRef<VehicleColorProfile>> allColorProfiles;

    VehicleColorData colorData;
    engine::Event<const VehicleColorData&> onColorDataChanged;

    void ChangeVehicleColorNext();
    void ChangeVehicleColorPrevious();
    // Picks the offered colour at `index` (a swatch); out of range changes nothing.
    void ChangeVehicleColorTo(int index);
    void SaveColor();
    // Position of the current colour among the offered ones (-1 when it is not one of them).
    int CurrentIndex() const;

    const VehicleColorData& GetColorData() const override { return colorData; }
    engine::Event<const VehicleColorData&>& OnColorDataChanged() override { return onColorDataChanged; }

    static void Describe(engine::Fields<VehicleColorUpdater>& f);

protected:
    void OnCreated() override;

private:
    void Take(int index);
    int Count() const { return static_cast<int>(allColorProfiles.size()); }
};
