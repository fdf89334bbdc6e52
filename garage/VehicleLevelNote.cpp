/*
 * Combines a level card's own state with the garage's selection. Refresh first lets the card
 * redraw itself and then adds the vehicle's restriction on top; it runs at Start and at each later
 * enable.
 */
#include "garage/VehicleLevelNote.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "garage/VehicleSelectionManager.h"
#include "selection/LevelSelectionUI.h"

bool VehicleLevelNote::SelectedVehicleCanFinish() const {
    const auto* card = GetComponent<Script::LicenseLevel::LevelSelectionUI>();
    const VehicleSelectionManager* garage = VehicleSelectionManager::GetInstance();
    // Anything missing counts as able to finish, so a card is blocked only on a definite entry in
    // the vehicle's list.
    if (!card || !card->level() || !garage || !garage->selectedVehicleItemProfile) return true;
    return garage->selectedVehicleItemProfile->CanFinish(card->level()->levelName);
}

void VehicleLevelNote::Refresh() {
    auto* card = GetComponent<Script::LicenseLevel::LevelSelectionUI>();
    if (!card || !card->level()) return;
    card->UpdateUI();  // the lock and the button as the level's record has them
    const bool blocked = !SelectedVehicleCanFinish();
    if (engine::GameObject* n = note.Get()) n->SetActive(blocked);
    // Only ever disables: setting it to !blocked would open a card that the level's record keeps
    // locked.
    if (blocked && card->levelSelectionButton) card->levelSelectionButton->SetInteractable(false);
}

void VehicleLevelNote::Start() {
    started_ = true;
    Refresh();
}

void VehicleLevelNote::OnEnable() {
    // An enable that comes before Start is skipped, as Start does the first refresh itself.
    if (started_) Refresh();
}

void VehicleLevelNote::Describe(engine::Fields<VehicleLevelNote>& f) { f("note", &VehicleLevelNote::note); }

ZEN_COMPONENT(VehicleLevelNote);
