/*
 * Feeds the garage card from two sources, the manager's selection event and the language change,
 * which both end in ShowVehicle. Awake only positions the carousel, working from the stored name;
 * Start subscribes and fills the card for the first time. The figures are composed as strings from
 * the profile, with their units looked up as text keys.
 */
#include "garage/GarageView.h"

#include <cmath>

#include <fmt/format.h>

#include "shell/localization/LocText.h"
#include "shell/localization/LocalizationManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "garage/CarChoice.h"
#include "garage/VehicleSelectionManager.h"

namespace {
// Without a localization manager the key itself is returned, so the card still reads, for example,
// "100 km/h".
std::string Localized(const std::string& key) {
    LocalizationManager* loc = LocalizationManager::GetInsatance();
    return loc ? loc->GetCurrentLanguageText(key) : key;
}

void Put(engine::ui::Text* label, const std::string& text) {
    if (!label) return;
    if (LocalizationManager* loc = LocalizationManager::GetInsatance())
        loc->SetTextToTextView(label, text);
    else
        label->text = text;
}
}  // namespace

std::string GarageView::TopSpeedText(const VehicleItemProfile& p) {
    // Rounds to the nearest whole number, halves away from zero, where a bare cast would cut off
    // the fraction: 99.6 shows as 100, not 99.
    return fmt::format("{} {}", static_cast<int>(std::lround(p.topSpeedKmh)), Localized("km/h"));
}

std::string GarageView::ZeroTo100Text(const VehicleItemProfile& p) {
    // A negative time marks a vehicle that never gets to 100 km/h, so it must be caught before
    // formatting; 23.9 gives "23.9 s", while -1 gives the "Not reached" text.
    if (p.zeroTo100Seconds < 0) return Localized("Not reached");
    return fmt::format("{:.1f} {}", p.zeroTo100Seconds, Localized("s"));
}

std::string GarageView::GearsText(const VehicleItemProfile& p) {
    return fmt::format("{} {}", p.gears, Localized("gears"));
}

void GarageView::Awake() {
    ChoicePanelControl* c = carousel.Get();
    if (!c) return;
    // Read from the stored preference and not from the manager's selection, so this works whether
    // or not the manager's own Awake has run. With nothing stored, or no page holding that name,
    // StartAt is not called.
    const std::string stored = VehicleSelectionManager::StoredChoice();
    if (stored.empty()) return;
    for (std::size_t i = 0; i < c->choices.size(); ++i) {
        auto* page = dynamic_cast<CarChoice*>(c->choices[i].Get());
        if (page && page->myVehicleItem && page->myVehicleItem->vehicleName == stored) {
            c->StartAt(static_cast<int>(i));
            return;
        }
    }
}

void GarageView::Start() {
    if (VehicleSelectionManager* m = VehicleSelectionManager::GetInstance())
        bindings_.Add(*m, m->onVehicleSelected, [this](const VehicleItemProfile& p) { ShowVehicle(p); });
    language_.Subscribe([this](ELanguage) { ShowSelected(); });
    // A selection made before the subscription above raised its event with no listener here, so
    // the card is filled once by hand.
    ShowSelected();
}

// The listeners capture this, so they must be gone before the component is; a later event would
// otherwise call into a destroyed view.
void GarageView::OnDestroy() {
    bindings_.Release();
    language_.Release();
}

void GarageView::ShowSelected() {
    VehicleSelectionManager* m = VehicleSelectionManager::GetInstance();
    // The selection can still be null here, as the manager picks its default only in its own
    // Start; the card then waits for the next event.
    if (m && m->selectedVehicleItemProfile) ShowVehicle(*m->selectedVehicleItemProfile);
}

void GarageView::ShowVehicle(const VehicleItemProfile& p) {
    if (engine::ui::Text* label = nameText.Get()) {
        // The name is passed on as a text key through a LocText, added on first use and found
        // again afterwards. The figures below are already finished strings and go through Put.
        LocText* loc = label->GetComponent<LocText>();
        if (!loc) loc = label->gameObject().AddComponent<LocText>();
        loc->SetLocalizedText(p.vehicleName);
    }
    Put(topSpeedText.Get(), TopSpeedText(p));
    Put(zeroTo100Text.Get(), ZeroTo100Text(p));
    Put(gearsText.Get(), GearsText(p));
}

void GarageView::Describe(engine::Fields<GarageView>& f) {
    f("carousel", &GarageView::carousel);
    f("nameText", &GarageView::nameText);
    f("topSpeedText", &GarageView::topSpeedText);
    f("zeroTo100Text", &GarageView::zeroTo100Text);
    f("gearsText", &GarageView::gearsText);
}

ZEN_COMPONENT(GarageView);
