#pragma once
// CarChoice: one page of the garage carousel, one vehicle. Activating the page selects its vehicle
// and builds the vehicle's display model on the preview point (the object tagged "PreviewPoint"
// when none is set), at the point's position and rotation; deactivating removes the model.
#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "garage/VehicleItemProfile.h"
#include "menu/ChoicePanel.h"

class VehicleSelectionManager;

class CarChoice : public ChoicePanel {
public:
    engine::AssetRef<VehicleItemProfile> myVehicleItem;
    engine::Ref<engine::GameObject> previewPoint;

    void OnActivate() override;
    void OnDeactivate() override { OnDeSelect(); }
    void OnSelected();
    void OnDeSelect();

    engine::GameObject* preview() const { return preview_.Get(); }

    static void Describe(engine::Fields<CarChoice>& f);

private:
    VehicleSelectionManager* manager_ = nullptr;
    engine::Ref<engine::GameObject> preview_;
};
