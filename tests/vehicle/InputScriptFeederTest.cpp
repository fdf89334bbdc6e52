// Input scripts played through the driver's input: the script presses the controls the action
// table binds, so pedals, gears, signals and steering take the same path as a player's hands.
#include <algorithm>

#include <gtest/gtest.h>

#include "CarRig.h"
#include "CourseFixture.h"
#include "core/GameManager.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/vehiclekit/CarLighting.h"
#include "vehicle/CarControllerInput.h"
#include "vehicle/InputScriptFeeder.h"
#include "replay/Recording.h"

using namespace engine;
using namespace vehicle_test;

namespace {
// `world` comes before `input`, which is built on it and so is destroyed first. The input system
// has to exist before Load, because Drive refuses a world without one. `car` and `player` stay
// null until Load fills them.
struct FedCourse {
    World world;
    input::InputSystem input{world, [] {
                                 input::InputSystem::Options o;
                                 o.keyboardAndMouse = false;  // a headless run has no devices of its own
                                 return o;
                             }()};
    CarController* car = nullptr;
    CarControllerInput* player = nullptr;

    // Spawns the car, parses the script and hands both to the feeder. A fatal assertion only
    // leaves the function it is in, so the helpers are wrapped to stop Load as well when one of
    // them fails.
    void Load(const char* script) {
        ASSERT_NO_FATAL_FAILURE(SpawnOnCourse(world, "Santro", car));
        InputScript parsed;
        ASSERT_NO_FATAL_FAILURE(ParseScript(script, parsed));
        std::string error;
        player = InputScriptFeeder::Drive(*car, std::move(parsed), error);
        ASSERT_NE(player, nullptr) << error;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
};
}  // namespace

// The steps add up to 156, or 3.12 s at 0.02 s each, and every check falls shortly after the
// script time it is about. The margin leaves room for the input poll that carries a key to the
// car.
TEST(InputScriptFeeder, ScriptActionsGoThroughTheDriversActions) {
    FedCourse c;
    c.Load(R"([
        {"t": 0.0, "action": "Acceleration", "value": 0.4},
        {"t": 0.5, "action": "NextGear", "value": true},
        {"t": 0.6, "action": "NextGear", "value": true},
        {"t": 1.0, "action": "NextGear", "value": false},
        {"t": 1.1, "action": "NextGear", "value": true},
        {"t": 1.5, "action": "LeftTurnSignal", "value": true},
        {"t": 2.0, "action": "Steer", "value": -1},
        {"t": 2.5, "action": "Steer", "value": 0.35},
        {"t": 3.0, "action": "SetGear", "value": 4},
        {"t": 3.0, "action": "HandBrake", "value": true},
        {"t": 3.0, "action": "Pitch", "value": 0.5}])");
    EXPECT_EQ(c.car->CarControl(), c.player);
    EXPECT_EQ(c.car->CurrentGear(), 0) << "bound like a player: neutral";
    c.Steps(1);
    EXPECT_FLOAT_EQ(c.player->Acceleration(), 0.4f) << "the trigger carries the exact value";
    // The presses at 0.5 s and 0.6 s have no release between them, so the action sees one edge and
    // the gear goes from 0 to 1, not 2.
    c.Steps(30);  // 0.62 s
    EXPECT_EQ(c.car->CurrentGear(), 1) << "one press, the key is still held at 0.6 s";
    // The release at 1.0 s arms the button again, and the press at 1.1 s is the second edge.
    c.Steps(30);  // 1.22 s
    EXPECT_EQ(c.car->CurrentGear(), 2) << "released and pressed again";
    c.Steps(20);  // 1.62 s
    EXPECT_EQ(c.car->GetComponent<CarLighting>()->CurrentTurnsStates(), TurnsStates::Left);
    c.Steps(25);  // 2.12 s
    EXPECT_FLOAT_EQ(c.player->Horizontal(), -1.0f);
    // The input moves 10 units a second, so in the 0.12 s since the change it covers about 1.2 and
    // stands near 0.2. The target already reads 0.35.
    c.Steps(25);  // 2.62 s: the stick has no dead zone, and the input eases toward it
    EXPECT_FLOAT_EQ(c.player->TargetHorizontal(), 0.35f);
    EXPECT_LT(c.player->Horizontal(), 0.35f) << "1.35 to go takes 0.135 s";
    c.Steps(25);  // 3.12 s
    EXPECT_FLOAT_EQ(c.player->Horizontal(), 0.35f);
    EXPECT_EQ(c.car->CurrentGear(), 4);
    EXPECT_TRUE(c.player->HandBrake());
    EXPECT_FLOAT_EQ(c.player->Pitch(), 1.0f) << "pitch is bound to keys only: a key reads full";
}

// Both entries fall due at 0.1 s, well inside the 0.4 s of paused steps. The two controls then
// differ: an axis is read as a state and takes effect on resuming, while a button needs a fresh
// press edge, which passed during the pause.
TEST(InputScriptFeeder, APausedTableIgnoresTheScriptLikeItIgnoresKeys) {
    FedCourse c;
    c.Load(R"([{"t": 0.1, "action": "Acceleration", "value": 1}, {"t": 0.1, "action": "NextGear", "value": true}])");
    c.player->OnSetPause(true);
    c.Steps(20);
    EXPECT_FLOAT_EQ(c.player->Acceleration(), 0.0f);
    EXPECT_EQ(c.car->CurrentGear(), 0);
    c.player->OnSetPause(false);
    c.Steps(2);
    EXPECT_FLOAT_EQ(c.player->Acceleration(), 1.0f) << "a held pedal counts once the table runs";
    EXPECT_EQ(c.car->CurrentGear(), 0) << "a button held through the pause does not fire";
}

// Here the whole game is paused, not just the player's action table. The first script only gets a
// driver onto the car; the presses come from a second feeder attached once the pause is on.
TEST(InputScriptFeeder, WhileTheGameIsPausedNoKeyChangesGearIndicatorOrView) {
    FedCourse c;
    c.Load(R"([{"t": 0.0, "action": "Acceleration", "value": 0}])");
    int views = 0;
    c.player->OnChangeViewAction.Add([&] { ++views; });
    GameManager::Pause(true);
    InputScript presses;
    ASSERT_NO_FATAL_FAILURE(ParseScript(R"([{"t": 0.0, "action": "NextGear", "value": true},
        {"t": 0.0, "action": "LeftTurnSignal", "value": true}, {"t": 0.0, "action": "ChangeView", "value": true}])",
                                        presses));
    std::string error;
    // The old feeder is removed first, with a step for the removal to take effect, so that only
    // the new script presses keys.
    Destroy(c.player->GetComponent<InputScriptFeeder>());
    c.Steps(1);
    ASSERT_NE(InputScriptFeeder::Attach(*c.player, std::move(presses), error), nullptr) << error;
    c.Steps(5);
    EXPECT_EQ(c.car->CurrentGear(), 0);
    EXPECT_EQ(c.car->GetComponent<CarLighting>()->CurrentTurnsStates(), TurnsStates::Off);
    EXPECT_EQ(views, 0);
    // Besides setting up the last check, this undoes a static switch that would otherwise carry
    // over into later tests.
    GameManager::Pause(false);
    c.Steps(2);
    EXPECT_EQ(c.car->CurrentGear(), 0) << "a key held through the pause does not fire";
}

// The fixture's input system starts without devices, so the two counted here belong to the feeder.
// An empty script is enough to create them.
TEST(InputScriptFeeder, TheFeedersDevicesGoWithIt) {
    FedCourse c;
    c.Load("[]");
    EXPECT_EQ(c.input.devices().size(), 2u) << "its own keyboard and gamepad";
    Destroy(c.player->GetComponent<InputScriptFeeder>());
    c.Steps(1);
    EXPECT_TRUE(c.input.devices().empty());
}

// A plain world with no InputSystem in it. Drive has to find that out before it takes over the
// car, since the car must still have its old control source after the refusal.
TEST(InputScriptFeeder, WithoutAnInputSystemTheDriveIsRefusedWithAReason) {
    World world;
    Slab(world);
    CarRig rig = BuildCar(world);
    std::string error;
    EXPECT_EQ(InputScriptFeeder::Drive(*rig.ctrl, InputScript(), error), nullptr);
    EXPECT_NE(error.find("needs an input system"), std::string::npos) << error;
    EXPECT_EQ(rig.ctrl->CarControl(), rig.input) << "the car keeps its source";
}

TEST(InputScriptFeeder, ADriveEndsWhereTheScriptedSourcesDriveEnds) {
    // The same script through the driver's actions and through the direct scripted source: the
    // only difference is that keys reach the car one input poll later.
    const char* script = R"([
        {"t": 0.2, "action": "NextGear", "value": true},
        {"t": 0.5, "action": "Acceleration", "value": 1},
        {"t": 2.0, "action": "NextGear", "value": false},
        {"t": 2.1, "action": "NextGear", "value": true},
        {"t": 3.0, "action": "Steer", "value": 0.6},
        {"t": 4.0, "action": "Steer", "value": -1},
        {"t": 4.5, "action": "Acceleration", "value": 0},
        {"t": 4.5, "action": "BrakeReverse", "value": 0.7},
        {"t": 5.5, "action": "HandBrake", "value": true}])";
    // One world at a time: the engine's clocks follow the most recent world.
    glm::vec3 fedEnd, directEnd;
    // Kept outside the blocks because each world, with its car, is gone when its block ends.
    int fedGear, directGear;
    {
        FedCourse fed;
        fed.Load(script);
        // 350 steps are 7 s, which leaves 1.5 s under the hand brake after the last entry at 5.5
        // s.
        fed.Steps(350);
        fedEnd = fed.car->transform().position();
        fedGear = fed.car->CurrentGear();
    }
    {
        Course direct;
        direct.Load("Santro", script);
        direct.Steps(350);
        directEnd = direct.Position();
        directGear = direct.car->CurrentGear();
    }
    EXPECT_EQ(fedGear, directGear);
    // Two cars that never moved would also end at the same place, so the drive has to cover some
    // distance before the comparison below means anything.
    EXPECT_GT(glm::length(directEnd - glm::vec3(0, 0, -150)), 10.0f) << "the drive went somewhere";
    EXPECT_LT(glm::length(fedEnd - directEnd), 0.25f) << "a frame of lag, no more";
}

TEST(InputScriptFeeder, ARecordedDriveReplaysToTheSameEnd) {
    // What reached the car is recorded on the fixed-step clock; fed back as a script on a fresh
    // course, the recording drives the car to where the original drive ended.
    const char* script = R"([
        {"t": 0.2, "action": "NextGear", "value": true},
        {"t": 0.5, "action": "Acceleration", "value": 1},
        {"t": 2.0, "action": "NextGear", "value": false},
        {"t": 2.1, "action": "NextGear", "value": true},
        {"t": 2.4, "action": "NextGear", "value": false},
        {"t": 2.5, "action": "LeftTurnSignal", "value": true},
        {"t": 3.0, "action": "Steer", "value": 0.6},
        {"t": 4.0, "action": "Steer", "value": -1},
        {"t": 4.5, "action": "Acceleration", "value": 0},
        {"t": 4.5, "action": "BrakeReverse", "value": 0.7},
        {"t": 5.5, "action": "HandBrake", "value": true}])";
    // Declared outside the blocks so that it outlives the player that holds a pointer to it.
    replay::Recorder recorder;
    replay::Recording recording;
    glm::vec3 firstEnd, replayEnd;
    int firstGear = 0, replayGear = 0;
    {
        FedCourse first;
        first.Load(script);
        // Attached before the first step, so that no scripted input is missed.
        first.player->RecordInto(&recorder);
        first.Steps(350);
        first.player->RecordInto(nullptr);
        first.Steps(5);  // nothing more is recorded
        firstEnd = first.car->transform().position();
        firstGear = first.car->CurrentGear();
    }
    recording.actions = recorder.actions();
    // Compares values exactly, which works for the -1, 0 and 1 asked for here. A value such as 0.6
    // would no longer equal the double 0.6 after passing through a float.
    const auto has = [&](const char* action, double value) {
        return std::any_of(recording.actions.begin(), recording.actions.end(),
                           [&](const replay::Action& a) { return a.action == action && a.value == value; });
    };
    EXPECT_TRUE(has("NextGear", 1.0) && has("NextGear", 0.0)) << "a command is its press and its release";
    EXPECT_TRUE(has("Steer", -1.0) && has("HandBrake", 1.0) && has("LeftTurnSignal", 1.0));
    // The two entries are the 1 at 0.5 s and the 0 at 4.5 s. The pedal's resting zero at the start
    // is not noted.
    EXPECT_EQ(std::count_if(recording.actions.begin(), recording.actions.end(),
                            [](const replay::Action& a) { return a.action == "Acceleration"; }),
              2)
        << "a held axis is noted when it changes, not every frame";
    // Equal times count as sorted, which matters because the accelerator's release and the brake
    // share 4.5 s.
    EXPECT_TRUE(std::is_sorted(recording.actions.begin(), recording.actions.end(),
                               [](const replay::Action& a, const replay::Action& b) { return a.t < b.t; }));
    {
        FedCourse again;
        // The temporary string behind c_str() lives until the call returns, and Load has finished
        // parsing by then.
        again.Load(recording.ActionsJson().c_str());
        // Matches the 350 recorded steps plus the 5 after recording stopped, so both cars are
        // compared after the same 7.1 s.
        again.Steps(355);
        replayEnd = again.car->transform().position();
        replayGear = again.car->CurrentGear();
    }
    EXPECT_EQ(replayGear, firstGear);
    EXPECT_GT(glm::length(firstEnd - glm::vec3(0, 0, -150)), 10.0f) << "the drive went somewhere";
    // Far tighter than the 0.25 allowed between the two kinds of source, because both drives here
    // go through the same driver's input.
    EXPECT_LT(glm::length(replayEnd - firstEnd), 0.01f);
}
