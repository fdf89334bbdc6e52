// Binding player components to the player's vehicle: the first frame, explicit binding and
// rebinding, vehicles that are not cars, and following the player to the next car.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "CarRig.h"
#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/vehiclekit/GameController.h"
#include "vehicle/CarControllerInput.h"
#include "vehicle/InitializePlayer.h"

using namespace engine;
using namespace vehicle_test;

namespace {
// Counts the unbinding calls that reach the virtual slot.
struct CountingPlayer : InitializePlayer {
    int unbinds = 0;
    // Adds to the count, then forwards to the base, so the vehicle is still released. A rebind
    // shows up in `unbinds` only if Initialize reaches this override through the virtual call.
    void Uninitialize() override {
        ++unbinds;
        InitializePlayer::Uninitialize();
    }
};

// A slab, one car and a clock for the tests. `world` is declared first because the initialisers of
// `ground` and `car` build into it. The constructor body runs after them, but before a test can
// create a player.
struct Bench {
    Bench() { AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR); }  // the action tables
    World world;
    GameObject* ground = Slab(world);
    CarRig car = BuildCar(world);

    // Creates a player of type T aimed at `target`. The batch holds back the component's start-up
    // until EndBatch, so TargetVehicle is already set when the component first looks at it. A null
    // target gives a player with nothing to bind to.
    template <typename T>
    T* NewPlayer(VehicleController* target) {
        world.BeginBatch();
        auto* p = world.CreateObject("Player")->AddComponent<T>();
        p->TargetVehicle = target;
        world.EndBatch();
        return p;
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(0.02f);
    }
};
}  // namespace

// Gear 2 and the automatic gearbox are set beforehand so that the neutral and manual checks can
// fail. Creating the player does not bind it: IsInitialized is still false until the first step.
TEST(InitializePlayer, TheFirstFrameBindsToTheTargetInNeutralWithoutTheAutomaticGearbox) {
    Bench s;
    s.car.ctrl->SetGear(2);
    s.car.ctrl->SetAutomaticControl(true);
    auto* p = s.NewPlayer<InitializePlayer>(s.car.ctrl);
    EXPECT_FALSE(p->IsInitialized());
    s.Frame();
    EXPECT_TRUE(p->IsInitialized());
    EXPECT_EQ(p->Vehicle(), s.car.ctrl);
    EXPECT_EQ(p->Car(), s.car.ctrl);
    EXPECT_EQ(s.car.ctrl->CurrentGear(), 0);
    EXPECT_FALSE(s.car.ctrl->Gearbox.AutomaticGearBox);
}

// The missing target is noticed in the first frame, not at creation. Initialize must therefore
// work on an inactive object and activate it again.
TEST(InitializePlayer, WithoutATargetItSwitchesItsObjectOff) {
    Bench s;
    auto* p = s.NewPlayer<InitializePlayer>(nullptr);
    s.Frame();
    EXPECT_FALSE(p->IsInitialized());
    EXPECT_FALSE(p->gameObject().activeSelf());
    // Binding later switches it on again.
    EXPECT_TRUE(p->Initialize(s.car.ctrl));
    EXPECT_TRUE(p->gameObject().activeSelf());
}

// Initialize is called before any frame runs, so the null target has not switched the player off.
// A plain VehicleController gives a Vehicle() but a null Car(), and the car-only commands must
// cope with that.
TEST(InitializePlayer, AVehicleThatIsNotACarBindsWithoutTheNeutralStep) {
    Bench s;
    GameObject* cart = s.world.CreateObject("Cart");
    cart->AddComponent<Rigidbody>();
    auto* vehicle = cart->AddComponent<VehicleController>();
    auto* p = s.NewPlayer<CarControllerInput>(nullptr);
    // Gear 2 on the unrelated car is the witness: a stray NextGear or SetGear(1) would move it
    // away from 2.
    s.car.ctrl->SetGear(2);
    ASSERT_TRUE(p->Initialize(vehicle));
    EXPECT_EQ(p->Vehicle(), vehicle);
    EXPECT_EQ(p->Car(), nullptr);
    // Car-only commands do nothing, and nothing reached the car of the scene.
    p->NextGear();
    p->SetGear(1);
    p->ConnectTrailer();
    p->SwitchLeftTurnSignal();
    EXPECT_EQ(s.car.ctrl->CurrentGear(), 2);
    EXPECT_EQ(s.car.ctrl->CarControl(), s.car.input);
}

TEST(InitializePlayer, BindingNothingFailsWithAMessage) {
    Bench s;
    auto* p = s.NewPlayer<InitializePlayer>(nullptr);
    std::vector<std::string> errors;
    Log::SetCapture([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    EXPECT_FALSE(p->Initialize(nullptr));
    // The capture holds a reference to the local `errors`, so it is removed before that vector
    // goes out of scope.
    Log::SetCapture(nullptr);
    EXPECT_FALSE(p->IsInitialized());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no vehicle to bind to"), std::string::npos) << errors[0];
}

// The first binding has nothing to release, so the count stays 0 after the first frame. Initialize
// on a second car releases the first and leaves the object active, while a bare Uninitialize also
// deactivates it.
TEST(InitializePlayer, RebindingUnbindsFirstAndUnbindingSwitchesTheObjectOff) {
    Bench s;
    CarRig second = BuildCar(s.world, [](CarController&) {}, {5, 0.05f, 0});
    auto* p = s.NewPlayer<CountingPlayer>(s.car.ctrl);
    s.Frame();
    EXPECT_EQ(p->unbinds, 0);
    // A gear other than neutral, so that the 0 read after rebinding proves the neutral step ran on
    // the new car too.
    second.ctrl->SetGear(3);
    ASSERT_TRUE(p->Initialize(second.ctrl));
    EXPECT_EQ(p->unbinds, 1);
    EXPECT_EQ(p->Vehicle(), second.ctrl);
    EXPECT_EQ(second.ctrl->CurrentGear(), 0);
    EXPECT_TRUE(p->gameObject().activeSelf());
    p->Uninitialize();
    EXPECT_EQ(p->Vehicle(), nullptr);
    EXPECT_EQ(p->Car(), nullptr);
    EXPECT_FALSE(p->IsInitialized());
    EXPECT_FALSE(p->gameObject().activeSelf());
    s.Frame();
    EXPECT_FALSE(p->IsInitialized()) << "an explicit unbind is not undone by a later frame";
}

// Two players sit on the first car and one on the second. SetNextCar leaves the first car, so both
// of its players must move together and the driver's input must become the second car's control
// source.
TEST(InitializePlayer, PlayerComponentsFollowThePlayerToTheNextCar) {
    Bench s;
    CarRig second = BuildCar(s.world, [](CarController&) {}, {5, 0.05f, 0});
    auto* game = s.world.CreateObject("Game")->AddComponent<GameController>();
    auto* input = s.NewPlayer<CarControllerInput>(s.car.ctrl);
    auto* dashboard = s.NewPlayer<InitializePlayer>(s.car.ctrl);
    auto* bystander = s.NewPlayer<InitializePlayer>(second.ctrl);
    s.Frame();
    ASSERT_TRUE(game->SetNextCar(*s.car.ctrl));  // Cars empty: every vehicle of the scene
    EXPECT_EQ(game->Player1Car.Get(), second.ctrl);
    EXPECT_EQ(input->Vehicle(), second.ctrl);
    EXPECT_EQ(dashboard->Vehicle(), second.ctrl);
    EXPECT_EQ(second.ctrl->CarControl(), input);
    EXPECT_EQ(bystander->Vehicle(), second.ctrl) << "already there";

    // A filled list replaces the search through the scene. With the second car as its sole entry
    // there is nowhere to go from it, and the refusal must leave the bindings alone.
    game->Cars = {second.ctrl};
    EXPECT_FALSE(game->SetNextCar(*second.ctrl)) << "no other car to go to";
    EXPECT_EQ(input->Vehicle(), second.ctrl);
}

TEST(InitializePlayer, ContentAuthorsTheTargetAndTheInputSettings) {
    World world;
    ASSERT_TRUE(Content::Install(world, ZEN_CONTENT_DIR));
    LoadContext ctx("test");
    world.BeginBatch();  // wired like a scene before any Awake
    const bool built = Content::BuildObjects(Json::parse(R"([
        {"id": "ground", "components": [{"type": "BoxCollider", "size": [100, 2, 100]}], "position": [0, -1, 0]},
        {"prefab": "Santro", "id": "player"},
        {"id": "input", "name": "Player", "components": [
            {"type": "CarControllerInput", "TargetVehicle": "player", "HorizontalChangeSpeed": 4,
             "RotateCameraWithMousePressed": true}]},
        {"id": "game", "components": [{"type": "GameController", "SplitScreen": true, "Player1Car": "player",
                                       "Cars": ["player"]}]}])"),
                                           world, world.activeScene(), ctx);
    world.EndBatch();
    ASSERT_TRUE(built) << (ctx.errors().empty() ? "" : ctx.errors().front());
    auto* input = world.FindObjectOfType<CarControllerInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_FLOAT_EQ(input->HorizontalChangeSpeed, 4.0f);
    EXPECT_TRUE(input->RotateCameraWithMousePressed);
    auto* game = world.FindObjectOfType<GameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->SplitScreen);
    ASSERT_EQ(game->Cars.size(), 1u);
    EXPECT_EQ(game->Cars[0].Get(), game->Player1Car.Get());
    // Loading only wires the references; the binding itself waits for the first step, as it does
    // for players made in code.
    world.Step(0.02f);
    ASSERT_TRUE(input->IsInitialized());
    EXPECT_EQ(game->Player1Car.Get(), input->Car()) << "the first player's car";
    EXPECT_TRUE(input->IsFirstPlayer);
    // The car is found under its prefab's name. "player" is the id by which the other authored
    // objects refer to it.
    EXPECT_EQ(input->Car(), world.Find("Santro")->GetComponent<CarController>());
    EXPECT_EQ(input->Car()->CarControl(), input);
}
