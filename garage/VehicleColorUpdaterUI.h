#pragma once
// VehicleColorUpdaterUI: the garage's colour picker. It shows the current colour (the icon tinted
// with it, its name localised) and follows every change; previousBtn / nextBtn step through the
// colours. Each of the swatches (optional) picks the colour at its position in the updater's
// list, is tinted with that colour, and the selection ring sits on the current one.
#include <vector>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class VehicleColorUpdater;
class VehicleColorData;

class VehicleColorUpdaterUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imageVehicleIcon;
    engine::Ref<engine::ui::Text> colorTxt;
    engine::Ref<engine::ui::Button> previousBtn;
    engine::Ref<engine::ui::Button> nextBtn;
    std::vector<engine::Ref<engine::ui::Button>> swatches;
    engine::Ref<engine::ui::RectTransform> selectionRing;

    void ShowColor(const VehicleColorData& data);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<VehicleColorUpdaterUI>& f);

private:
    ListenerBindings bindings_;
};
