/*
 * Keeps the current body colour as a value, colorData, and finds its place in the offered list by
 * name whenever an index is needed. Creation settles that value from the default, the stored data
 * and the matching profile, in that order. Later changes go through Take, which updates, stores
 * and announces.
 */
#include "garage/VehicleColorUpdater.h"

#include "engine/core/ComponentRegistry.h"
#include "shell/save/SaveKeys.h"

void VehicleColorUpdater::OnCreated() {
    // Must precede the Load, which is called on this value: the default is what remains when
    // nothing usable is stored.
    if (defaultColor) colorData = defaultColor->ToData();
    colorData = colorData.Load<VehicleColorData>(std::string(SaveKeys::VehicleColor));
    colorData.SaveKey(std::string(SaveKeys::VehicleColor));
    for (const engine::AssetRef<VehicleColorProfile>& p : allColorProfiles)
        if (p && p->colorName == colorData.colorName) {
            // The stored name decides, not the stored channels: a profile whose colour was
            // re-authored since the last save shows its new colour. Without a match the loaded
            // value stays, and CurrentIndex returns -1.
            colorData = p->ToData();
            break;
        }
}

int VehicleColorUpdater::CurrentIndex() const {
    for (int i = 0; i < Count(); ++i) {
        const VehicleColorProfile* p = allColorProfiles[static_cast<std::size_t>(i)].Get();
        if (p && p->colorName == colorData.colorName) return i;
    }
    return -1;
}

void VehicleColorUpdater::Take(int index) {
    // The index is used unchecked, so it must lie in 0..Count()-1; an empty entry there changes
    // nothing.
    const VehicleColorProfile* p = allColorProfiles[static_cast<std::size_t>(index)].Get();
    if (!p) return;
    colorData = p->ToData();
    SaveColor();
    // Raised last, because listeners may ask for CurrentIndex, which reads colorData.
    onColorDataChanged.Raise(colorData);
}

void VehicleColorUpdater::ChangeVehicleColorNext() {
    if (Count() == 0) return;
    // With four colours, index 3 gives 4 % 4 = 0, and a current colour outside the list (-1) gives
    // 0, the first one.
    Take((CurrentIndex() + 1) % Count());
}

void VehicleColorUpdater::ChangeVehicleColorPrevious() {
    if (Count() == 0) return;
    int p = CurrentIndex() - 1;
    if (p < 0) p += Count();
    Take(p);
}

void VehicleColorUpdater::ChangeVehicleColorTo(int index) {
    if (index < 0 || index >= Count()) return;
    Take(index);
}

void VehicleColorUpdater::SaveColor() { colorData.Save(std::string(SaveKeys::VehicleColor)); }

void VehicleColorUpdater::Describe(engine::Fields<VehicleColorUpdater>& f) {
    Singleton::Describe(f);
    f("defaultColor", &VehicleColorUpdater::defaultColor);
    f("allColorProfiles", &VehicleColorUpdater::allColorProfiles);
}

ZEN_COMPONENT(VehicleColorUpdater);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register("VehicleColorUpdater", "ChangeVehicleColorNext", &VehicleColorUpdater::ChangeVehicleColorNext);
    engine::MethodRegistry::Register("VehicleColorUpdater", "ChangeVehicleColorPrevious",
                                     &VehicleColorUpdater::ChangeVehicleColorPrevious);
    return true;
}();
}  // namespace
