#pragma once
// A small driving level for the parking, notice and traffic-light tests: the level services on one
// object, a player car moved from code (a kinematic body with its collider on a child, four corner
// sensors and the fake telemetry of TelemetryFakes.h), parking bays with their markings, and
// helpers that step the world at 60 frames per second and record events in the order they arrive.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/GameEvent.h"
#include "core/GamePlayManager.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "core/GlobalVariable.h"
#include "core/ILevelIdSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "rules/ParkingPlacementCalculator.h"
#include "rules/ParkingPlacementTriggerHandler.h"
#include "rules/ParkingPoints.h"
#include "tests/core/LevelServicesRig.h"
#include "tests/rules/TelemetryFakes.h"

namespace rules_test {

constexpr float kFrame = 1.0f / 60;
// Layer of the bay markings.
constexpr int kMarkingsLayer = 8;

struct FakeLevelSetter : engine::Component, ILevelIdSource {
    int id = 0;
    int GetReceivedLevelID() const override { return id; }
};

// The player car: 2 m wide, 4 m long, standing on the ground at `position` facing +Z after a
// turn of `yawDegrees` about the vertical.
struct TestCar {
    TestCar(engine::World& world, const glm::vec3& position, float yawDegrees = 0.0f) : rig(world) {
        root = &rig.controller->gameObject();
        root->SetTag("Player");
        root->transform().SetPosition(position);
        root->transform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
        body = root->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        engine::GameObject* shell = world.CreateObject("CarBody");
        shell->SetTag("Player");
        shell->transform().SetParent(&root->transform(), false);
        shell->transform().SetLocalPosition({0, 0.9f, 0});
        collider = shell->AddComponent<engine::BoxCollider>();
        collider->SetSize({2, 1.4f, 4});
        calculator = root->AddComponent<Script::TrafficRuleSystem::ParkingPlacementCalculator>();
        const glm::vec3 corners[] = {
            {-0.9f, 0.05f, 1.9f}, {0.9f, 0.05f, 1.9f}, {-0.9f, 0.05f, -1.9f}, {0.9f, 0.05f, -1.9f}};
        for (const glm::vec3& c : corners) {
            engine::GameObject* s = world.CreateObject("CornerSensor");
            s->transform().SetParent(&root->transform(), false);
            s->transform().SetLocalPosition(c);
            auto* sensor = s->AddComponent<Script::TrafficRuleSystem::ParkingPlacementTriggerHandler>();
            sensor->checkRadius = 0.1f;
            sensor->checkMask = engine::LayerMask::Of(kMarkingsLayer);
            sensors.push_back(sensor);
            calculator->parkingPlacementTriggerHandler.push_back(sensor);
        }
    }
    void MoveTo(const glm::vec3& position, float yawDegrees = 0.0f) {
        root->transform().SetPosition(position);
        root->transform().SetRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
    }
    Rig rig;
    engine::GameObject* root = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* collider = nullptr;
    Script::TrafficRuleSystem::ParkingPlacementCalculator* calculator = nullptr;
    std::vector<Script::TrafficRuleSystem::ParkingPlacementTriggerHandler*> sensors;
};

// A bay 3 m wide and 6 m long centred at `centre`, facing +Z: its trigger volume, its painted
// markings (on the markings layer) and its reference point, with an arrow above it.
struct TestBay {
    TestBay(engine::World& world, const std::string& name, const glm::vec3& centre, int id) {
        object = world.CreateObject(name);
        object->transform().SetPosition(centre);
        auto* volume = object->AddComponent<engine::BoxCollider>();
        volume->SetSize({3, 3, 6});
        volume->SetCenter({0, 1.5f, 0});
        volume->SetIsTrigger(true);
        engine::GameObject* paint = world.CreateObject(name + "Markings");
        paint->SetLayer(kMarkingsLayer);
        paint->transform().SetPosition(centre + glm::vec3(0, -0.05f, 0));
        paint->AddComponent<engine::BoxCollider>()->SetSize({3, 0.1f, 6});
        engine::GameObject* point = world.CreateObject(name + "Offset");
        point->transform().SetPosition(centre);
        arrow = world.CreateObject(name + "Arrow");
        bay = object->AddComponent<Script::TrafficRuleSystem::ParkingPoints>();
        bay->parkingID = id;
        bay->offsetPoint = point;
        bay->rotationRange = {-1.0f, 10.0f};
        bay->distanceRange = {-1.0f, 1.0f};
        bay->idleSpeed = 1.0f;
        bay->playerTag = "Player";
        bay->notificationCall = name + " parked";
        bay->arrow = arrow;
    }
    engine::GameObject* object = nullptr;
    engine::GameObject* arrow = nullptr;
    Script::TrafficRuleSystem::ParkingPoints* bay = nullptr;
};

// The level's scene services, created the way the game scene carries them, plus an event log.
class LevelTestScene : public LevelServicesRig {
public:
    LevelTestScene() {
        engine::Physics::ResetLayerCollisionMatrix();
        CreateLevelServices(world);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Steps until `done` holds (checked after every frame); false after `maxSeconds`.
    bool StepUntil(const std::function<bool()>& done, float maxSeconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f); ++i) {
            world.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }

    // Records the hub's and the outcome handler's events as text, in order.
    void RecordEvents() {
        hub->OnParked().AddListener([this](std::string text, ETrafficRuleState s, bool show) {
            log.push_back("parked:" + text + ":" + State(s) + ":" + (show ? "show" : "hide"));
        });
        hub->OnTrafficRule().AddListener([this](std::string text, ETrafficRuleState s) {
            log.push_back("rule:" + text + ":" + State(s));
        });
        hub->OnParkedHelper().AddListener([this] { log.push_back("parkedHelper"); });
        hub->OnParkedHelperFinish().AddListener([this] { log.push_back("parkedHelperFinish"); });
        outcome->onLevelCompleteInstant.Add([this](EGameState s) { log.push_back("instant:" + Outcome(s)); });
        outcome->onLevelFailedEvent.Add([this](std::string text) { log.push_back("failed:" + text); });
        outcome->onLevelSuccessEvent.Add([this] { log.push_back("success"); });
        outcome->onLevelFinish.Add([this](EGameState s) { log.push_back("finish:" + Outcome(s)); });
        events->onLevelCompleteEvent.Add([this](int id) { log.push_back("complete:" + std::to_string(id)); });
    }

    static std::string State(ETrafficRuleState s) {
        return s == ETrafficRuleState::TrafficRuleSuccess ? "success" : "failed";
    }
    static std::string Outcome(EGameState s) {
        switch (s) {
            case EGameState::LevelSuccess:
                return "success";
            case EGameState::LevelFailed:
                return "failed";
            default:
                return "neutral";
        }
    }

    engine::World world;
    std::vector<std::string> log;
};

}  // namespace rules_test
