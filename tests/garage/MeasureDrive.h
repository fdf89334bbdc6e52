#pragma once
// Measures a vehicle prefab the way the garage card quotes it: full throttle from a standstill
// with the automatic gearbox on a long flat straight, the time to 100 km/h and the highest speed
// held.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "tests/vehicle/CourseFixture.h"
#include "vehicle/CarController.h"

namespace garage_test {

struct Measured {
    float zeroTo100 = -1.0f;  // s; < 0: never reached
    float topKmh = 0.0f;
    int gears = 0;
    bool automatic = false;
};

inline Measured MeasureOnTheStraight(const std::string& prefab, float seconds = 120.0f) {
    vehicle_test::Course c;
    c.Load(prefab);
    Measured m;
    if (!c.car) return m;
    m.gears = static_cast<int>(c.car->Gearbox.GearsRatio.size());
    m.automatic = c.car->Gearbox.AutomaticGearBox;
    // A runway far longer than the course's straight, flush with its ground.
    engine::GameObject* runway = c.world->CreateObject("Runway");
    runway->transform().SetPosition({0.0f, -1.0f, 10000.0f});
    runway->AddComponent<engine::BoxCollider>()->SetSize({60.0f, 2.0f, 20400.0f});
    c.Steps(50);  // settle, engine on
    c.car->SetAutomaticControl(true);
    c.input->Apply("Acceleration", 1.0f);
    const int steps = static_cast<int>(seconds / vehicle_test::kStep);
    for (int i = 0; i < steps; ++i) {
        c.Steps(1);
        const float kmh = c.Kmh();
        if (m.zeroTo100 < 0 && kmh >= 100.0f) m.zeroTo100 = (i + 1) * vehicle_test::kStep;
        if (kmh > m.topKmh) m.topKmh = kmh;
    }
    return m;
}

}  // namespace garage_test
