#pragma once
// VehicleMaterialUpdater: paints the vehicle's body in the colour chosen in the garage. On its
// first frame it takes the colour from the garage's colour service and follows its changes;
// without a service in the scene it uses the colour stored under "VehicleColorSaveKey", and with
// nothing stored the body keeps its authored paint.
//
// The paint is the colour property DiffuseColor ("Color_3040B7A4") of the renderer's own
// material, which is also its base colour: the body meshes take their paint from the base colour
// (glass, trim and lamps keep theirs). Put one on every painted body part.
#include <string>

#include "dashboard/IVehicleColorSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/MeshRenderer.h"

class VehicleMaterialUpdater : public engine::Component {
public:
    static constexpr const char* kDiffuseColor = "Color_3040B7A4";

    engine::Ref<engine::MeshRenderer> renderer;  // the one on this object when unset
    std::string DiffuseColor = kDiffuseColor;

    void HandleColorChanged(const VehicleColorData& data);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<VehicleMaterialUpdater>& f);

private:
    IVehicleColorSource* Source() const;

    engine::Ref<engine::Component> source_;  // the colour service (a component implementing it)
    engine::Subscription colorLink_;
};
