#pragma once
// DrivingHud: what the driver needs to know at a glance, kept on screen while driving.
//
//   speed limit   the sign of the stretch the car is on (the speed rule of every stretch that
//                 holds the car; the lowest wins) and, when the car nears a stretch with another
//                 limit, that stretch's sign with its distance
//   traffic light the state of the nearest light ahead (lamp in its colour) with its distance
//   gear          the lever position: R, N, D (the car's gear beside it above the first) with
//                 the Auto layout, R, N, 1.. with the Manual one
//   instruction   the last information notice of the level, kept until another replaces it;
//                 it comes up instructionDelay seconds after the notice, when the notice's own
//                 banner has gone, so the same words are not on screen twice; it goes at the
//                 end of the route
//   route arrow   where to go next: it points at the level's demo route a little ahead of the
//                 car (the route runs through the route gates to the parking bay), with the
//                 distance left to the end of the route
//
// The level's stretches, lights and route are taken once, when the player's car is first
// bound (the chosen layout is active by then); every frame only reads them. A label's text is
// made again only when the value it shows changes, so a steady frame allocates nothing.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ETrafficRuleState.h"
#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "vehicle/CarControllerInput.h"

class DemoRoute;
namespace Script::TrafficRuleSystem {
class RulesManager;
class TrafficLightVisualController;
}  // namespace Script::TrafficRuleSystem

class DrivingHud : public engine::Component {
public:
    // --- authored
    engine::Ref<CarControllerInput> player;  // found once when unset
    engine::Ref<engine::GameObject> limitSign;
    engine::Ref<engine::ui::Text> limitText;
    engine::Ref<engine::GameObject> nextLimitSign;
    engine::Ref<engine::ui::Text> nextLimitText;
    engine::Ref<engine::ui::Text> nextLimitDistance;
    engine::Ref<engine::GameObject> lightPanel;
    engine::Ref<engine::ui::Image> lightLamp;
    engine::Ref<engine::ui::Text> lightDistance;
    engine::Ref<engine::ui::Text> gearText;
    engine::Ref<engine::GameObject> instructionPanel;
    engine::Ref<engine::ui::Text> instructionText;
    engine::Ref<engine::GameObject> routePanel;
    engine::Ref<engine::ui::RectTransform> routeArrow;
    engine::Ref<engine::ui::Text> routeDistance;
    float nextLimitRange = 60.0f;  ///< m: a stretch's sign shows this far ahead of its start
    float lightRange = 90.0f;      ///< m: a light ahead is shown from this distance
    float routeLookAhead = 12.0f;  ///< m: the arrow points this far along the route
    float instructionDelay = 4.0f; ///< s of real time between a notice and its line on the HUD

    // Lamp colours by lamp position in a light's cycle (the game's lights: amber, red, green).
    static glm::vec4 LampColour(int lamp);
    // The gear as the lever shows it.
    static const char* GearLabel(int gear, bool manual);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<DrivingHud>& f);

private:
    struct Stretch {
        engine::Ref<Script::TrafficRuleSystem::RulesManager> rules;
        int limit = 0;
        std::vector<glm::vec3> entries;  // where its enter zones are
    };
    struct Light {
        engine::Ref<Script::TrafficRuleSystem::TrafficLightVisualController> light;
        glm::vec3 position{0.0f};
    };

    void TakeLevel();
    void ShowLimits(const glm::vec3& at, const glm::vec3& ahead);
    void ShowLight(const glm::vec3& at, const glm::vec3& ahead);
    void ShowGear(int gear);
    void ShowRoute(const glm::vec3& at, const glm::vec3& ahead);
    void ShowInstruction(const std::string& key, ETrafficRuleState state);
    void UpdateInstruction();
    void SetNumber(engine::ui::Text* label, int value, const char* unitKey);

    bool taken_ = false;
    std::vector<Stretch> stretches_;
    std::vector<Light> lights_;
    std::vector<glm::vec3> route_;
    std::size_t routeIndex_ = 0;
    std::string pendingInstruction_;  // the notice waiting for its banner to go
    float pendingFor_ = 0.0f;
    ListenerBindings bindings_;

    // What is on screen, so labels change only with their values.
    int shownLimit_ = -1, shownNextLimit_ = -1, shownNextDistance_ = -1;
    int shownLamp_ = -2, shownLightDistance_ = -1;
    int shownGear_ = -99, shownManual_ = -1;
    int shownRouteDistance_ = -1;
};
