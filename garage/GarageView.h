#pragma once
// GarageView: the garage screen of the main menu. It opens the carousel on the vehicle chosen
// last time and shows the selected vehicle's name and figures (top speed, 0-100 km/h, gears) in
// the current language, again whenever the selection or the language changes.
#include <string>

#include "shell/localization/LanguageChangeSubscription.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "menu/ChoicePanelControl.h"

class VehicleItemProfile;

class GarageView : public engine::Component {
public:
    engine::Ref<ChoicePanelControl> carousel;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> topSpeedText;
    engine::Ref<engine::ui::Text> zeroTo100Text;
    engine::Ref<engine::ui::Text> gearsText;

    void ShowVehicle(const VehicleItemProfile& profile);
    // The figures as the card shows them, in the current language.
    static std::string TopSpeedText(const VehicleItemProfile& profile);
    static std::string ZeroTo100Text(const VehicleItemProfile& profile);
    static std::string GearsText(const VehicleItemProfile& profile);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GarageView>& f);

private:
    void ShowSelected();

    ListenerBindings bindings_;
    LanguageChangeSubscription language_;
};
