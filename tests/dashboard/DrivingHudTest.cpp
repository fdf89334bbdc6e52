// The driving HUD (the ui/DrivingHud prefab) on a headless driving screen: the speed-limit signs
// of the stretch the car is on and of the next one, the traffic light ahead, the gear as the
// lever shows it, the instruction of the last information notice and the route arrow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DrivingScreenFixture.h"
#include "core/GamePlayManager.h"
#include "engine/ui/RectTransform.h"
#include "rules/PlayerGameManager.h"
#include "rules/RulesManager.h"
#include "rules/TrafficLightVisualController.h"

namespace dashboard_test {
namespace {

using Script::TrafficRuleSystem::RulesManager;
using Script::TrafficRuleSystem::TrafficLightVisualController;

// A stretch with one speed rule whose enter zone is at (x, 0, z).
Json Stretch(const std::string& id, int limit, float x, float z) {
    // The pieces are spliced unescaped, so the id must be plain text. It also serves as the
    // object's name, which is how Rules() finds the stretch. The limit picks the rule by name: 20
    // gives "rules/SpeedLimit20", so only limits with such a rule in the content will work.
    return Json::parse(R"({"id": ")" + id + R"(", "name": ")" + id + R"(",
        "components": [{"type": "RulesManager", "setOfRulesToFollow": ["rules/SpeedLimit)" + std::to_string(limit) + R"("]}],
        "children": [{"id": ")" + id + R"(.enter", "name": "Enter", "position": [)" + std::to_string(x) + ", 0, " +
                       std::to_string(z) + R"(],
            "components": [{"type": "BoxCollider", "size": [8, 3, 1], "isTrigger": true},
                           {"type": "RulesEnterChecker", "colliderTag": ["Player"]}]}]})");
}

// An unset reference counts as not shown, so a negative check alone would also pass on an unwired
// field. The cases that expect the same panels to be shown cover that.
bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }

class DrivingHudTest : public DrivingScreen {
protected:
    // Null when no object has that name or it carries no RulesManager. The cases call through the
    // result unchecked, so pass only names built in the same case.
    RulesManager* Rules(const std::string& name) const {
        engine::GameObject* g = world->Find(name);
        return g ? g->GetComponent<RulesManager>() : nullptr;
    }
    // Handing this component to a stretch's SetPlayerGameManager puts the car on that stretch
    // without driving it through the enter zone; handing over null takes it off again.
    Script::TrafficRuleSystem::PlayerGameManager* Telemetry() const {
        return car->GetComponent<Script::TrafficRuleSystem::PlayerGameManager>();
    }
};

TEST_F(DrivingHudTest, TheStretchLimitShowsAndTheNextOneAppearsWithItsDistanceWhenNearAhead) {
    // The car stands at the origin facing +z. "s20" lies 60 m off to the side, so it can hold the
    // car without counting as ahead. "s30" is 42 m straight ahead, "far" is 140 m ahead and
    // "behind" is 30 m back.
    Build(Json::array({Stretch("s20", 20, 60, -1), Stretch("s30", 30, 0, 42), Stretch("far", 25, 0, 140),
                       Stretch("behind", 25, 0, -30)}));
    LoadHud();
    EXPECT_FALSE(Shown(hud->limitSign)) << "no stretch holds the car yet";
    Rules("s20")->SetPlayerGameManager(Telemetry());
    Step();
    ASSERT_TRUE(Shown(hud->limitSign));
    EXPECT_EQ(hud->limitText->text, "20");
    ASSERT_TRUE(Shown(hud->nextLimitSign)) << "a new limit 42 m ahead";
    EXPECT_EQ(hud->nextLimitText->text, "30");
    // 42 is not a multiple of 5, so it goes up to 45; rounding to the nearest 5 would have given
    // 40.
    EXPECT_EQ(hud->nextLimitDistance->text, "45 m") << "rounded up to 5 m";
    // On the new stretch: its limit is the one shown, and nothing else is near ahead.
    Rules("s20")->SetPlayerGameManager(nullptr);
    // "s20" has let go of the car before this, so by the next frame a single stretch holds it and
    // the text can only come from "s30".
    Rules("s30")->SetPlayerGameManager(Telemetry());
    Step();
    EXPECT_EQ(hud->limitText->text, "30");
    EXPECT_FALSE(Shown(hud->nextLimitSign)) << "the 25 stretches are too far ahead or behind";
    // Two stretches holding the car: the lower limit applies.
    Rules("s20")->SetPlayerGameManager(Telemetry());
    // "s30" still holds the car here, so the limit shown is the lower of 20 and 30, whichever
    // stretch was entered last.
    Step();
    EXPECT_EQ(hud->limitText->text, "20");
}

TEST_F(DrivingHudTest, TheLightAheadShowsItsLampAndDistanceAndALightBehindDoesNot) {
    // The light ahead is 3 m to the side. Forward distance (48 m) and straight-line distance
    // (about 48.1 m) both round up to 50, so the expected text does not depend on which one is
    // measured.
    Build(Json::parse(R"([{"prefab": "TrafficLight", "id": "ahead", "position": [3, 0, 48]},
                          {"prefab": "TrafficLight", "id": "behind", "position": [0, 0, -20]}])"));
    LoadHud();
    Step(2);
    ASSERT_TRUE(Shown(hud->lightPanel));
    EXPECT_EQ(hud->lightDistance->text, "50 m");
    const TrafficLightVisualController* light = nullptr;
    // The world holds both lights, so the one ahead is picked by its positive z (48 against -20).
    for (TrafficLightVisualController* l : world->FindObjectsOfType<TrafficLightVisualController>())
        if (l->transform().position().z > 0) light = l;
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(hud->lightLamp->color, DrivingHud::LampColour(light->CurrentLamp()));
    // The lamp on screen follows the light through its cycle.
    const int first = light->CurrentLamp();
    // The wait is capped at 60 * 40 = 2400 frames, which is 40 s of game time. The assertion after
    // the loop tells a light that changed from one that ran into the cap.
    for (int i = 0; i < 60 * 40 && light->CurrentLamp() == first; ++i) Step();
    ASSERT_NE(light->CurrentLamp(), first);
    // One more frame, so the HUD has seen the new lamp even if it updated before the light did in
    // the frame of the change.
    Step();
    EXPECT_EQ(hud->lightLamp->color, DrivingHud::LampColour(light->CurrentLamp()));
    // If neighbouring lamps shared a colour, the comparisons above would pass without the HUD
    // following the light at all.
    EXPECT_NE(DrivingHud::LampColour(0), DrivingHud::LampColour(1));
    EXPECT_NE(DrivingHud::LampColour(1), DrivingHud::LampColour(2));
}

TEST_F(DrivingHudTest, TheGearReadsAsTheLeverOfEachGearboxLayout) {
    // In the automatic layout first gear is a bare "D" and higher gears add their number (3 is
    // "D3"). The manual layout shows the number alone. Reverse and neutral read the same in both.
    const struct {
        int gear;
        const char* automatic;
        const char* manual;
    } gears[] = {{-1, "R", "R"}, {0, "N", "N"}, {1, "D", "1"}, {3, "D3", "3"}, {5, "D5", "5"}};
    for (const auto& g : gears) {
        EXPECT_STREQ(DrivingHud::GearLabel(g.gear, false), g.automatic);
        EXPECT_STREQ(DrivingHud::GearLabel(g.gear, true), g.manual);
    }
    LoadHud();
    EXPECT_EQ(hud->gearText->text, "N");
    // Key presses and releases over one frame each, so this is a single upshift from neutral (0)
    // to first gear (1).
    Key(SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(hud->gearText->text, "D");
    // The car stays in gear 1; only the layout changes. Going from "D" to "1" shows that a loaded
    // HUD picks up a changed setting without a shift.
    GameSetting::ControlsSave().SetGearType(EGearType::Manual);
    Step();
    EXPECT_EQ(hud->gearText->text, "1");
}

TEST_F(DrivingHudTest, TheArrowPointsAlongTheRouteAndTheDistanceCountsWhatIsLeft) {
    Build(Json::parse(R"([{"id": "route", "name": "Route", "components": [{"type": "DemoRoute", "points": [
        {"position": [0, 0, 10]}, {"position": [0, 0, 30]}, {"position": [40, 0, 30]}]}]}])"));
    LoadHud();
    ASSERT_TRUE(Shown(hud->routePanel));
    // The raw angle may come as 0 to 360, so values above 180 are folded to negative ones: a
    // clockwise quarter turn read as 270 becomes -90. The lambda reads hud at each call, so it
    // keeps working after the HUD is rebuilt below.
    const auto arrowAngle = [&] {
        float z = hud->routeArrow->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    EXPECT_NEAR(arrowAngle(), 0.0f, 1.0f) << "straight on";
    EXPECT_EQ(hud->routeDistance->text, "70 m") << "10 + 20 + 40 m, rounded up to 10 m";
    // A route whose next leg runs off to the right (+x is to the car's right): the arrow turns
    // clockwise.
    TearDown();
    // A new world puts the car back at the origin and removes the old route. Until LoadHud runs
    // again, hud still points into the destroyed world and must not be used.
    SetUp();
    // The corner is only 2 m ahead and the next leg runs 30 m along +x, so the arrow should be
    // close to -90 degrees. The bounds below leave room for it not being exactly there.
    Build(Json::parse(R"([{"id": "route", "name": "Route", "components": [{"type": "DemoRoute", "points": [
        {"position": [0, 0, 2]}, {"position": [30, 0, 2]}]}]}])"));
    LoadHud();
    Step(2);
    EXPECT_LT(arrowAngle(), -60.0f);
    EXPECT_GT(arrowAngle(), -100.0f);
    // At the end of the route the arrow goes, and with it the last instruction.
    TearDown();
    SetUp();
    // The route starts 6 m behind the car and ends 0.5 m in front of it, so the car is at its end
    // from the first frame. The GamePlayManager is there to carry the notice sent below.
    Build(Json::parse(R"([{"id": "services", "name": "LevelServices", "components": [{"type": "GamePlayManager"}]},
        {"id": "route", "name": "Route", "components": [{"type": "DemoRoute", "points": [
        {"position": [0, 0, -6]}, {"position": [0, 0, 0.5]}]}]}])"));
    hud = nullptr;
    LoadHud();
    // With the delay at zero the instruction would be due at once, so a hidden panel below is the
    // work of the finished route and not of a wait still running.
    hud->instructionDelay = 0.0f;
    GamePlayManager::Instance()->OnTrafficRule().Invoke("Stop the car completely", ETrafficRuleState::TrafficRuleSuccess);
    Step(2);
    EXPECT_FALSE(Shown(hud->routePanel)) << "the car is at the route's end";
    EXPECT_FALSE(Shown(hud->instructionPanel));
}

TEST_F(DrivingHudTest, TheInstructionKeepsTheLastInformationNoticeAndIgnoresFailures) {
    Build(Json::parse(R"([{"id": "services", "name": "LevelServices", "components": [{"type": "GamePlayManager"}]}])"));
    LoadHud();
    EXPECT_FALSE(Shown(hud->instructionPanel));
    GamePlayManager* hub = GamePlayManager::Instance();
    ASSERT_NE(hub, nullptr);
    hub->OnTrafficRule().Invoke("Turn on the left indicator before turning left", ETrafficRuleState::TrafficRuleSuccess);
    Step();
    EXPECT_FALSE(Shown(hud->instructionPanel)) << "the notice's banner says it first";
    // The extra 0.1 s is six frames past the delay, so rounding to whole frames cannot leave the
    // check just short of it.
    StepSeconds(hud->instructionDelay + 0.1f);
    ASSERT_TRUE(Shown(hud->instructionPanel));
    EXPECT_EQ(hud->instructionText->text, "Turn on the left indicator before turning left");
    StepSeconds(20.0f);
    EXPECT_TRUE(Shown(hud->instructionPanel)) << "it stays, unlike the notice banner";
    hub->OnTrafficRule().Invoke("You hit an obstacle", ETrafficRuleState::TrafficRuleFailed);
    // Waiting out the delay again matters: a failure text wrongly taken as an instruction would
    // only replace the old one after that time.
    StepSeconds(hud->instructionDelay + 0.1f);
    EXPECT_TRUE(Shown(hud->instructionPanel));
    EXPECT_EQ(hud->instructionText->text, "Turn on the left indicator before turning left");
    // The hub's second event feeds the same panel, and a success text sent through it replaces the
    // earlier instruction.
    hub->OnNotificationCall().Invoke("Stop the car completely", ETrafficRuleState::TrafficRuleSuccess, true);
    StepSeconds(hud->instructionDelay + 0.1f);
    EXPECT_EQ(hud->instructionText->text, "Stop the car completely");
}

TEST_F(DrivingHudTest, TheHudScalesWithTheWindowAndStaysOnScreen) {
    // The parts are held as const pointers while RectTransform::Of is given a mutable object,
    // hence the cast; the bounds are only read.
    const auto bounds = [&](const engine::Component* c) {
        return engine::ui::RectTransform::Of(const_cast<engine::GameObject&>(c->gameObject())).ScreenBounds();
    };
    // All three sizes are 16:9, so the width alone gives the scale below: 0.5, 1 and 2.
    for (const glm::ivec2 screen : {glm::ivec2(640, 360), glm::ivec2(1280, 720), glm::ivec2(2560, 1440)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        TearDown();
        SetUp();
        // This has to follow SetUp, which sets the screen back to 1280x720, and come before
        // LoadHud, which steps the frame the HUD is measured after.
        engine::ui::Canvas::SetScreenSize(screen.x, screen.y);
        LoadHud();
        const float scale = screen.x / 1280.0f;
        // The parts have different types, and the casts give the list a single element type. No
        // level pieces are built here, so positions are checked without any limit, light, route or
        // notice to show.
        for (const engine::Component* part : {static_cast<const engine::Component*>(hud->gearText.Get()),
                                              static_cast<const engine::Component*>(hud->limitText.Get()),
                                              static_cast<const engine::Component*>(hud->lightDistance.Get()),
                                              static_cast<const engine::Component*>(hud->routeDistance.Get()),
                                              static_cast<const engine::Component*>(hud->instructionText.Get())}) {
            SCOPED_TRACE(part->name());
            const engine::ui::Rect r = bounds(part);
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            EXPECT_LE(r.x + r.width, static_cast<float>(screen.x));
            EXPECT_LE(r.y + r.height, static_cast<float>(screen.y));
        }
        // The gear read-out is 66 units tall at 1280x720 and scales with the window.
        EXPECT_NEAR(bounds(hud->gearText->transform().parent()->gameObject().GetComponent<engine::ui::RectTransform>()).height,
                    66.0f * scale, 0.5f);
    }
}

}  // namespace
}  // namespace dashboard_test
