// Every drivable vehicle prefab carries its feedback: the engine sound and the body paint, and a
// first-person point for the camera's inside view.
#include <gtest/gtest.h>

#include "camera/CameraController.h"
#include "dashboard/VehicleMaterialUpdater.h"
#include "vehicle/VehicleSound.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/MeshRenderer.h"
#include "shell/save/SaveKeys.h"
#include "tests/dashboard/DashboardFixture.h"

namespace dashboard_test {
namespace {

TEST(VehiclePrefabFeedback, EveryVehiclePlaysItsEngineAndWearsTheChosenColour) {
    const glm::vec4 yellow{0.95f, 0.8f, 0.1f, 1.0f};
    for (const char* prefab : {"Santro", "Sedan", "SUV", "Motorbike"}) {
        SCOPED_TRACE(prefab);
        // Declared before the world so that it is destroyed after it. Being inside the loop, it
        // also gives each prefab an empty store.
        FreshStatics statics;
        VehicleColorData chosen;
        chosen.colorName = "Yellow";
        chosen.color = {yellow.r, yellow.g, yellow.b, yellow.a};
        // The colour must be stored before the vehicle is created, because the paint is taken from
        // the saved choice and nothing here announces a later change.
        chosen.Save(std::string(SaveKeys::VehicleColor));
        engine::World world;
        ASSERT_TRUE(engine::Content::Install(world, ZEN_CONTENT_DIR));
        engine::GameObject* vehicle = engine::Content::Instantiate(prefab, {0, 0.05f, 0});
        ASSERT_NE(vehicle, nullptr);
        // One frame lets the new components start, so that the sound is playing and the paint
        // applied before they are checked.
        world.Step(1.0f / 60);

        auto* sound = vehicle->GetComponent<VehicleSound>();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->source.Get(), nullptr);
        EXPECT_EQ(sound->source->clip, engine::audio::SoundBank::Get(engine::audio::SoundBank::kEngineLoop));
        EXPECT_TRUE(sound->source->loop);
        EXPECT_TRUE(sound->source->isPlaying()) << "the engine runs from the start";
        EXPECT_GE(sound->source->pitch, sound->minPitch);
        EXPECT_LE(sound->source->pitch, sound->maxPitch);

        const auto painters = vehicle->GetComponentsInChildren<VehicleMaterialUpdater>();
        // Without this check a prefab with no painter would pass, since the loop below would have
        // nothing to compare.
        ASSERT_FALSE(painters.empty());
        // The comparison is exact, so the colour has to come through saving and loading without
        // any change to its components.
        for (VehicleMaterialUpdater* p : painters) EXPECT_EQ(p->renderer->drawMaterial()->color(), yellow);

        EXPECT_NE(vehicle->transform().Find(CameraController::kFirstPersonPointName), nullptr);
    }
}

}  // namespace
}  // namespace dashboard_test
