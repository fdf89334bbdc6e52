/*
 * Ties a carousel page's activation to the vehicle selection and to the life of one display model.
 * Activation hands the profile's name to the manager, which stores and announces it, and then
 * builds the model under the preview point. preview_ carries that model from one call to the next,
 * so that deactivation, or a repeated selection, can destroy it.
 */
#include "garage/CarChoice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "garage/VehicleSelectionManager.h"

void CarChoice::OnActivate() {
    manager_ = VehicleSelectionManager::GetInstance();
    if (!previewPoint) previewPoint = gameObject().world().FindWithTag("PreviewPoint");
    OnSelected();
}

void CarChoice::OnSelected() {
    VehicleItemProfile* profile = myVehicleItem.Get();
    if (!profile) {
        engine::Log::Error("CarChoice on '{}' has no vehicle (myVehicleItem)", name());
        return;
    }
    if (manager_) manager_->SelectVehicle(profile->vehicleName);
    // OnSelected is public and can run again without a deactivation; unless the earlier model goes
    // first, overwriting preview_ would leave it standing with nothing referring to it.
    OnDeSelect();
    engine::GameObject* point = previewPoint.Get();
    if (!point) {
        engine::Log::Error("CarChoice on '{}': no preview point; tag one object \"PreviewPoint\"", name());
        return;
    }
    // A child of the point, standing on it at the point's position and rotation (Instantiate takes
    // them local to the parent).
    preview_ = engine::Content::Instantiate(profile->toPreviewVehicle, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &point->transform());
    if (!preview_)
        engine::Log::Error("CarChoice on '{}': preview model '{}' could not be built", name(), profile->toPreviewVehicle);
}

void CarChoice::OnDeSelect() {
    if (engine::GameObject* p = preview_.Get()) engine::Destroy(p);
    preview_.Reset();
}

void CarChoice::Describe(engine::Fields<CarChoice>& f) {
    f("myVehicleItem", &CarChoice::myVehicleItem);
    f("previewPoint", &CarChoice::previewPoint);
}

ZEN_COMPONENT(CarChoice);
