#pragma once
// TrafficLightVisualController: a traffic light. From its first frame it cycles its three lamps
// (in list order, the last one green): lamp i lights (bright material, on-screen picture
// trafficLightOn[i]) for switchTime[i] seconds, goes dark (trafficLightOf[i], dark material), and
// lamp i + 1 (after the third, the first) lights in the same step, so there is no moment with all
// lamps off. The first lamp is picked at random among the first two: a light never starts on
// green. isGreen tells the stop-line zone whether the green lamp is lit. With isTrafficOn clear
// the cycle stops before the next lamp lights; a light that was never on is never green.
//
// The game's lights list their lamps amber, red, green, so the sequence is green -> amber -> red ->
// green ...: a driver always sees amber before red, and a light starts on amber or red.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace Script::TrafficRuleSystem {

class TrafficLightVisualController : public engine::Component {
public:
    // The cycle always has three positions.
    static constexpr int kCycleLength = 3;

    // How a lamp looks when off or on.
    struct LampMaterial {
        glm::vec4 color{1.0f};
        glm::vec4 emissionColor{0.0f, 0.0f, 0.0f, 1.0f};
        float emissionValue = 1.0f;
        static void Describe(engine::Fields<LampMaterial>& f);
    };

    // Lamps in cycle order; the last one is green.
    std::vector<engine::Ref<engine::MeshRenderer>> trafficLight;
    LampMaterial darkMaterial;
    LampMaterial brightMaterial{{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 2.0f};
    // On-screen copy of the lamps, same order, and the on / off picture of each (sprite ids).
    std::vector<engine::Ref<engine::ui::Image>> trafficLightUIPanel;
    std::vector<std::string> trafficLightOn;
    std::vector<std::string> trafficLightOf;
    // The light works; when clear the cycle stops.
    bool isTrafficOn = true;
    // Seconds each lamp stays on.
    std::vector<float> switchTime;
    // The green lamp is lit.
    bool isGreen = false;

    // Index of the lit lamp, -1 when none is lit by the cycle.
    int CurrentLamp() const { return currentLamp_; }
    // The materials the lamps get (made on the light's first frame).
    const std::shared_ptr<engine::Material>& DarkLampMaterial() const { return dark_; }
    const std::shared_ptr<engine::Material>& BrightLampMaterial() const { return bright_; }

    // Seeds the choice of every light's first lamp (runs repeat exactly with the same seed).
    static void SeedRandom(std::uint32_t seed);

    void Start() override;

    static void Describe(engine::Fields<TrafficLightVisualController>& f);

protected:
    // The first lamp of the cycle: 0 or 1 with equal chance.
    virtual int PickFirstLamp();

private:
    engine::Routine StartTraffic();
    void LampOn(int i);
    void LampOff(int i);
    void ShowPicture(int i, const std::vector<std::string>& pictures);
    static std::shared_ptr<engine::Material> MakeMaterial(const LampMaterial& look);

    std::shared_ptr<engine::Material> dark_;
    std::shared_ptr<engine::Material> bright_;
    int currentLamp_ = -1;
};

}  // namespace Script::TrafficRuleSystem
