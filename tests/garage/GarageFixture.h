#pragma once
// The garage screen on its own (the GaragePreview scene of the real content), headless, with a
// fresh in-memory store; Restart() builds it again over the same store, as a new start of the game.
#include <gtest/gtest.h>

#include <memory>

#include "shell/localization/LanguageManager.h"
#include "economy/InventoryManager.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "garage/GarageView.h"
#include "garage/VehicleColorUpdater.h"
#include "garage/VehicleSelectionManager.h"
#include "shell/settings/GameSetting.h"
#include "menu/ChoicePanelControl.h"

namespace garage_test {

class GarageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        ResetServices();
        engine::ui::Canvas::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        world.reset();
        ResetServices();
        engine::PlayerPrefs::Close();
    }
    static void ResetServices() { GameSetting::Reset(); }
    // Opens the garage (a new world: everything but the store starts afresh).
    void Open() {
        world.reset();
        ResetServices();
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        ASSERT_TRUE(world->LoadSceneNow("GaragePreview"));
        Step();
        carousel = world->FindObjectOfType<ChoicePanelControl>();
        ASSERT_NE(carousel, nullptr);
        colours = VehicleColorUpdater::Instance();
        ASSERT_NE(colours, nullptr);
        selection = VehicleSelectionManager::GetInstance();
        ASSERT_NE(selection, nullptr);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60.0f);
    }
    std::string Selected() const {
        return selection && selection->selectedVehicleItemProfile ? selection->selectedVehicleItemProfile->vehicleName
                                                                  : std::string();
    }
    engine::GameObject* PreviewPoint() const { return world->FindWithTag("PreviewPoint"); }

    std::unique_ptr<engine::World> world;
    ChoicePanelControl* carousel = nullptr;
    VehicleColorUpdater* colours = nullptr;
    VehicleSelectionManager* selection = nullptr;
};

}  // namespace garage_test
