/*
 * Funnels the gear events of several levers into one shared last gear and one outgoing event, and
 * switches which lever object is active. A lever's event reaches NotifyGearChanged, which stores
 * the gear before announcing it; ShowGear goes the other way and raises nothing. Awake has to
 * subscribe before OnEnable runs, since SetGearType makes the chosen lever announce its gear
 * through those subscriptions.
 */
#include "controls/GearTypeManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/settings/GameSetting.h"

void GearTypeManager::Awake() {
    for (const GearTypeProfile& p : gearTypeValueProviderList) {
        GearValueGetter* lever = p.gearValueGetter.Get();
        if (!lever) continue;
        subscriptions_ += lever->onGearChanged.Subscribe([this](int g) { NotifyGearChanged(g); });
    }
}

void GearTypeManager::OnEnable() {
    // Announces the shared gear even if the stored mode turns out to have no lever to do so.
    NotifyGearChanged(_currentIndex());
    SetGearType(GameSetting::ControlsSave().gearType);
}

void GearTypeManager::OnDestroy() {
    subscriptions_.Clear();
}

const GearTypeProfile* GearTypeManager::ProfileOf(EGearType gearType) const {
    for (const GearTypeProfile& p : gearTypeValueProviderList)
        if (p.gearType == gearType) return &p;
    return nullptr;
}

void GearTypeManager::SetGearType(EGearType gearType) {
    for (const GearTypeProfile& p : gearTypeValueProviderList)
        if (GearValueGetter* lever = p.gearValueGetter.Get()) lever->gameObject().SetActive(false);
    const GearTypeProfile* profile = ProfileOf(gearType);
    if (!profile || !profile->gearValueGetter) {
        engine::Log::Error("GearTypeManager on '{}' has no lever for gearbox mode {}; add a profile for it", name(),
                           static_cast<int>(gearType));
        return;
    }
    GearValueGetter* lever = profile->gearValueGetter.Get();
    // Raises the lever's onGearChanged, which comes back into NotifyGearChanged with the same
    // number, so OnGearChanged fires during a mode switch too.
    lever->SetCurrentGearIndex(_currentIndex());
    _currentGear = *profile;
    lever->gameObject().SetActive(true);
    // Reached only when the mode has a lever, so a failed switch leaves the stored choice as it
    // was.
    GameSetting::ControlsSave().SetGearType(gearType);
}

void GearTypeManager::NotifyGearChanged(int gear) {
    _currentIndex() = gear;
    OnGearChanged.Invoke(gear);
}

int GearTypeManager::GetGearIndex(EGearType gearType) {
    const GearTypeProfile* p = ProfileOf(gearType);
    const GearValueGetter* lever = p ? p->gearValueGetter.Get() : nullptr;
    _currentIndex() = lever ? lever->GearIndex : 0;
    return _currentIndex();
}

void GearTypeManager::ShowGear(int gear) {
    _currentIndex() = gear;
    for (const GearTypeProfile& p : gearTypeValueProviderList)
        if (GearValueGetter* lever = p.gearValueGetter.Get()) lever->ShowGearIndex(gear);
}

void GearTypeManager::Describe(engine::Fields<GearTypeManager>& f) {
    f("gearTypeValueProviderList", &GearTypeManager::gearTypeValueProviderList);
    f("OnGearChanged", &GearTypeManager::OnGearChanged);
}

ZEN_COMPONENT(GearTypeManager);
