/*
 * Drives a three-position light cycle from one coroutine, updating lamp materials, on-screen
 * pictures and the isGreen flag together. Start builds the two materials and checks the list sizes
 * before it launches the cycle. LampOn and LampOff then bracket each wait. The lamp and picture
 * lists may be short, because their accesses are bounds-checked, but switchTime must cover all
 * three positions.
 */
#include "rules/TrafficLightVisualController.h"

#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::TrafficRuleSystem {

namespace {
std::mt19937& Random() {
    // One generator serves all the lights, so the order in which lights draw from it decides which
    // first lamp each gets. The fixed seed makes the sequence repeat between runs.
    static std::mt19937 generator(20231213u);
    return generator;
}
}  // namespace

void TrafficLightVisualController::SeedRandom(std::uint32_t seed) {
    Random().seed(seed);
}

int TrafficLightVisualController::PickFirstLamp() {
    // The generator yields 32 bits and the shift keeps the top one: 0x7FFFFFFF gives 0 and
    // 0x80000000 gives 1.
    return static_cast<int>(Random()() >> 31);
}

std::shared_ptr<engine::Material> TrafficLightVisualController::MakeMaterial(const LampMaterial& look) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor("_Color", look.color);
    m->SetColor("_EmissionColor", look.emissionColor);
    m->SetFloat("_EmissionValue", look.emissionValue);
    return m;
}

void TrafficLightVisualController::Start() {
    // Both materials must exist before the cycle starts, since LampOn and LampOff hand these
    // shared objects to the lamps.
    dark_ = MakeMaterial(darkMaterial);
    bright_ = MakeMaterial(brightMaterial);
    if (trafficLight.size() != kCycleLength)
        engine::Log::Warning(
            "TrafficLightVisualController on '{}': {} lamps listed, but the cycle runs over three "
            "(the third is the green one); list the amber, red and green lamps",
            name(), trafficLight.size());
    // StartTraffic indexes switchTime without a bounds check, so fewer than three entries must
    // stop here. Extra entries are not used.
    if (switchTime.size() < kCycleLength) {
        engine::Log::Error(
            "TrafficLightVisualController on '{}': switchTime has {} entries and needs one per lamp "
            "(three), so the light stays dark and is never green",
            name(), switchTime.size());
        return;
    }
    StartCoroutine(StartTraffic());
}

engine::Routine TrafficLightVisualController::StartTraffic() {
    int i = PickFirstLamp();
    // Tested between lamps, so clearing isTrafficOn lets the lit lamp finish its time and go dark
    // first.
    while (isTrafficOn) {
        LampOn(i);
        const float seconds = switchTime[static_cast<std::size_t>(i)];
        // A negative time is treated as 0.
        co_await engine::Seconds(seconds > 0.0f ? seconds : 0.0f);
        LampOff(i);
        // Positions run 0, 1, 2 and back to 0, so from a start at 1 the order is 1, 2, 0.
        i = i + 1 == kCycleLength ? 0 : i + 1;
    }
}

void TrafficLightVisualController::LampOn(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (index < trafficLight.size())
        if (engine::MeshRenderer* lamp = trafficLight[index].Get()) lamp->SetSharedMaterial(bright_);
    ShowPicture(i, trafficLightOn);
    // Green follows the length of the lamp list: with three lamps it is position 2, and with an
    // empty list the comparison is with -1 and never true.
    isGreen = i == static_cast<int>(trafficLight.size()) - 1;
    currentLamp_ = i;
}

void TrafficLightVisualController::LampOff(int i) {
    ShowPicture(i, trafficLightOf);
    const auto index = static_cast<std::size_t>(i);
    if (index < trafficLight.size())
        if (engine::MeshRenderer* lamp = trafficLight[index].Get()) lamp->SetSharedMaterial(dark_);
    currentLamp_ = -1;
}

void TrafficLightVisualController::ShowPicture(int i, const std::vector<std::string>& pictures) {
    const auto index = static_cast<std::size_t>(i);
    // A position without a panel or picture leaves the screen unchanged, so a light needs no
    // on-screen copy.
    if (index >= trafficLightUIPanel.size() || index >= pictures.size()) return;
    if (engine::ui::Image* image = trafficLightUIPanel[index].Get()) image->sprite = pictures[index];
}

void TrafficLightVisualController::LampMaterial::Describe(engine::Fields<LampMaterial>& f) {
    f("color", &LampMaterial::color);
    f("emissionColor", &LampMaterial::emissionColor);
    f("emissionValue", &LampMaterial::emissionValue);
}

void TrafficLightVisualController::Describe(engine::Fields<TrafficLightVisualController>& f) {
    f("trafficLight", &TrafficLightVisualController::trafficLight);
    f("darkMaterial", &TrafficLightVisualController::darkMaterial);
    f("brightMaterial", &TrafficLightVisualController::brightMaterial);
    f("trafficLightUIPanel", &TrafficLightVisualController::trafficLightUIPanel);
    f("trafficLightOn", &TrafficLightVisualController::trafficLightOn);
    f("trafficLightOf", &TrafficLightVisualController::trafficLightOf);
    f("isTrafficOn", &TrafficLightVisualController::isTrafficOn);
    f("switchTime", &TrafficLightVisualController::switchTime);
}

ZEN_COMPONENT(TrafficLightVisualController);

}  // namespace Script::TrafficRuleSystem
