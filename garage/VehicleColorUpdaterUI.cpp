/*
 * Connects the colour picker's buttons to the scene's VehicleColorUpdater and repaints from what
 * the updater announces. A click never touches the picture directly: it asks the updater for a
 * change, whose event comes back to ShowColor. Swatches and offered colours are paired by position
 * alone, so the two lists must be in the same order. The handlers live in bindings_ until
 * OnDestroy.
 */
#include "garage/VehicleColorUpdaterUI.h"

#include "shell/localization/LocText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "garage/VehicleColorUpdater.h"

void VehicleColorUpdaterUI::Start() {
    VehicleColorUpdater* updater = VehicleColorUpdater::Instance();
    if (!updater) {
        engine::Log::Error("VehicleColorUpdaterUI on '{}': no VehicleColorUpdater in the scene", name());
        return;
    }
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        engine::ui::Button* b = swatches[i].Get();
        // An empty slot is skipped without shifting the others: the swatch at position 2 still
        // picks colour 2 when slot 1 is unset.
        if (!b) continue;
        if (i < updater->allColorProfiles.size() && updater->allColorProfiles[i])
            if (auto* img = b->GetComponent<engine::ui::Image>()) img->color = updater->allColorProfiles[i]->color;
        // Copied into the lambda by value, so each button keeps its own position after the loop
        // moves on. A swatch beyond the end of the colour list is wired too, but
        // ChangeVehicleColorTo ignores its index.
        const int index = static_cast<int>(i);
        bindings_.Add(*b, b->onClick, [updater, index] { updater->ChangeVehicleColorTo(index); });
    }
    // The event reports only later changes, so the colour already in force has to be shown once
    // here.
    ShowColor(updater->GetColorData());
    bindings_.Add(*updater, updater->onColorDataChanged, [this](const VehicleColorData& d) { ShowColor(d); });
    if (engine::ui::Button* b = previousBtn.Get())
        bindings_.Add(*b, b->onClick, [updater] { updater->ChangeVehicleColorPrevious(); });
    if (engine::ui::Button* b = nextBtn.Get()) bindings_.Add(*b, b->onClick, [updater] { updater->ChangeVehicleColorNext(); });
}

// Drops the click and colour handlers, which hold plain pointers to this component and to the
// updater.
void VehicleColorUpdaterUI::OnDestroy() { bindings_.Release(); }

void VehicleColorUpdaterUI::ShowColor(const VehicleColorData& data) {
    if (engine::ui::Image* icon = imageVehicleIcon.Get()) icon->color = data.Color();
    if (engine::ui::Text* label = colorTxt.Get()) {
        LocText* loc = label->GetComponent<LocText>();
        if (!loc) loc = label->gameObject().AddComponent<LocText>();
        loc->SetLocalizedText(data.colorName);
    }
    VehicleColorUpdater* updater = VehicleColorUpdater::Instance();
    engine::ui::RectTransform* ring = selectionRing.Get();
    if (!updater || !ring) return;
    // The icon and label follow the argument, but the ring asks the updater, so colorData must
    // already hold the new colour when this runs; Take sets it before raising the event.
    const int index = updater->CurrentIndex();
    // Both ends are checked because a colour may have no swatch: with three swatches, index 4
    // gives null, as does -1 for a colour outside the list, and the ring is hidden.
    engine::ui::Button* swatch = index >= 0 && index < static_cast<int>(swatches.size())
                                     ? swatches[static_cast<std::size_t>(index)].Get()
                                     : nullptr;
    ring->gameObject().SetActive(swatch != nullptr);
    if (swatch)
        if (auto* at = swatch->GetComponent<engine::ui::RectTransform>()) ring->SetAnchoredPosition(at->anchoredPosition());
}

void VehicleColorUpdaterUI::Describe(engine::Fields<VehicleColorUpdaterUI>& f) {
    f("imageVehicleIcon", &VehicleColorUpdaterUI::imageVehicleIcon);
    f("colorTxt", &VehicleColorUpdaterUI::colorTxt);
    f("previousBtn", &VehicleColorUpdaterUI::previousBtn);
    f("nextBtn", &VehicleColorUpdaterUI::nextBtn);
    f("swatches", &VehicleColorUpdaterUI::swatches);
    f("selectionRing", &VehicleColorUpdaterUI::selectionRing);
}

ZEN_COMPONENT(VehicleColorUpdaterUI);
