/*
 * Finds where the body colour comes from at start and writes it into the renderer's material. A
 * live source in the world takes precedence over the saved colour, and both routes end in
 * HandleColorChanged, which does the painting.
 */
#include "dashboard/VehicleMaterialUpdater.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "shell/save/SaveKeys.h"
#include "shell/save/SaveManager.h"

// source_ is held as a plain component, so the interface is recovered by a cast, which gives null
// when no source is held.
IVehicleColorSource* VehicleMaterialUpdater::Source() const {
    return dynamic_cast<IVehicleColorSource*>(source_.Get());
}

void VehicleMaterialUpdater::Start() {
    if (!renderer) renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("VehicleMaterialUpdater on '{}' has no renderer to paint", name());
        return;
    }
    // The interface is not itself a component type, so every component found is tried with a cast
    // and the first match is taken.
    for (engine::Component* c : gameObject().world().FindObjectsOfType<engine::Component>())
        if (auto* source = dynamic_cast<IVehicleColorSource*>(c)) {
            source_ = c;
            colorToken_ = source->OnColorDataChanged().Add([this](const VehicleColorData& d) { HandleColorChanged(d); });
            // The notice only covers later changes, so the current colour is applied here.
            HandleColorChanged(source->GetColorData());
            return;
        }
    // No garage in this scene: the colour it stored last, if any.
    if (std::optional<VehicleColorData> stored = SaveManager::Load<VehicleColorData>(SaveKeys::VehicleColor))
        HandleColorChanged(*stored);
}

void VehicleMaterialUpdater::OnDestroy() {
    if (IVehicleColorSource* source = Source()) source->OnColorDataChanged().Remove(colorToken_);
    source_.Reset();
    colorToken_ = engine::kNoToken;
}

void VehicleMaterialUpdater::HandleColorChanged(const VehicleColorData& data) {
    engine::MeshRenderer* r = renderer.Get();
    if (!r) return;
    // Color() clamps the channels, so odd stored values do not reach the material.
    const glm::vec4 color = data.Color();
    engine::Material& material = r->material();
    material.SetColor(DiffuseColor, color);
    material.SetColor(color);
}

void VehicleMaterialUpdater::Describe(engine::Fields<VehicleMaterialUpdater>& f) {
    f("renderer", &VehicleMaterialUpdater::renderer);
    f("DiffuseColor", &VehicleMaterialUpdater::DiffuseColor);
}

ZEN_COMPONENT(VehicleMaterialUpdater);
