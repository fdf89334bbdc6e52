// The mirrors in a real window (offscreen GL): with reverse engaged, the rear mirror's camera
// renders through the game's renderer into the sprite the mirror view shows, and a car parked
// behind the player's car is in that picture; with nothing behind, the picture has none of its
// colour.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/SpriteRegistry.h"
#include "tests/engine/render/GlTestWindow.h"

namespace controls_test {
namespace {

class MirrorRender : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        ResetStatics();
        engine::ui::Canvas::SetScreenSize(rendertest::kWidth, rendertest::kHeight);
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        engine::input::InputSystem::Options o;
        o.screenSize = {rendertest::kWidth, rendertest::kHeight};
        input = std::make_unique<engine::input::InputSystem>(*world, o);
        OnScreenControlsSave::Shared().NoteTouch();
        engine::GameObject* ground = world->CreateObject("Ground");
        ground->transform().SetPosition({0, -1, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 2, 400});
        engine::GameObject* g = engine::Content::Instantiate("Santro", {0, 0.05f, 0});
        ASSERT_NE(g, nullptr);
        car = g->GetComponent<CarController>();
        controls = engine::Content::Instantiate("ui/DrivingControls");
        ASSERT_NE(controls, nullptr);
        loop->Run(2);
    }
    void TearDown() override {
        input.reset();
        RenderFixture::TearDown();
        ResetStatics();
    }
    // A bright magenta car-sized block `distance` metres behind the car.
    void ParkBehind(float distance) {
        engine::GameObject* block = world->CreateObject("ParkedCar");
        block->transform().SetPosition({0, 0.8f, -distance});
        auto* r = block->AddComponent<engine::MeshRenderer>();
        r->mesh = "box";
        r->size = {1.8f, 1.6f, 4.0f};
        r->color = {1.0f, 0.0f, 1.0f, 1.0f};
    }
    // Pixels of the rear mirror's picture that are magenta.
    int MagentaInRearMirror() const {
        const auto sprite = engine::ui::SpriteRegistry::Find("mirror/rear");
        if (!sprite) return -1;
        int n = 0;
        for (std::size_t i = 0; i + 3 < sprite->rgba.size(); i += 4) {
            const int r = sprite->rgba[i], gr = sprite->rgba[i + 1], b = sprite->rgba[i + 2];
            n += r > 60 && b > 60 && gr < r / 3 ? 1 : 0;  // the block in shade is still magenta
        }
        return n;
    }
    // Reverse with the gear key, as a keyboard driver does: every mirror comes on.
    void Reverse() {
        auto* player = world->FindObjectOfType<CarControllerInput>(true);
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->IsInitialized());
        player->PrevGear();
        ASSERT_EQ(car->CurrentGear(), -1);
    }

    std::unique_ptr<engine::input::InputSystem> input;
    CarController* car = nullptr;
    engine::GameObject* controls = nullptr;
};

TEST_F(MirrorRender, TheRearMirrorShowsACarParkedBehind) {
    ParkBehind(9.0f);
    Reverse();
    loop->Run(20);  // the mirror renders every 0.1 s
    const int magenta = MagentaInRearMirror();
    ASSERT_GE(magenta, 0) << "the rear mirror never rendered";
    EXPECT_GT(magenta, 300) << "the parked car fills part of the mirror";
}

TEST_F(MirrorRender, WithNothingBehindTheMirrorShowsNoneOfThatColour) {
    ParkBehind(-30.0f);  // ahead of the car, out of the mirror's sight
    Reverse();
    loop->Run(20);
    const int magenta = MagentaInRearMirror();
    ASSERT_GE(magenta, 0) << "the rear mirror never rendered";
    EXPECT_LT(magenta, 20);
}

}  // namespace
}  // namespace controls_test
