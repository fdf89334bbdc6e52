/*
 * Keeps the driving display in step with the world by comparing fresh values with those already on
 * screen. Start hides the panels and subscribes to notices; the first Update that finds a car has
 * TakeLevel collect stretches, lights and route, and later ones pass the car's position and
 * heading to the Show methods. These remember the last shown values and rewrite a label when its
 * value differs. Notices take a separate path: ShowInstruction stores the key, and
 * UpdateInstruction puts it up once the delay has run out.
 */
#include "dashboard/DrivingHud.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameEvent.h"
#include "core/GamePlayManager.h"
#include "shell/localization/LocText.h"
#include "shell/localization/LocalizationManager.h"
#include "dashboard/HudSprites.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "rules/RulesEnterChecker.h"
#include "rules/RulesManager.h"
#include "rules/SpeedRule.h"
#include "rules/TrafficLightVisualController.h"
#include "shell/settings/GameSetting.h"
#include "vehicle/CarController.h"
#include "vehicle/DemoRoute.h"

using Script::TrafficRuleSystem::RulesEnterChecker;
using Script::TrafficRuleSystem::RulesManager;
using Script::TrafficRuleSystem::SpeedRule;
using Script::TrafficRuleSystem::TrafficLightVisualController;

namespace {
// The limit a stretch sets: its speed rule that fails above a speed ("GreaterThan n must be
// false"); 0 when it has none.
int SpeedLimitOf(const RulesManager& rules) {
    int limit = 0;
    for (const auto& ref : rules.setOfRulesToFollow) {
        // A dynamic_cast of null gives null, so an empty reference and a rule of another kind are
        // dropped by the same test.
        const auto* speed = dynamic_cast<const SpeedRule*>(ref.Get());
        if (!speed || speed->numberType != Script::TrafficRuleSystem::ENumberType::GreaterThan ||
            speed->conditionToBeCorrect || speed->speed <= 0)
            continue;
        // Zero means no limit found yet and must stay out of the minimum. Rules of 50 and 30 give
        // 50, then 30; a plain minimum starting at 0 would remain 0.
        limit = limit == 0 ? speed->speed : std::min(limit, speed->speed);
    }
    return limit;
}

// Drops the height, so slopes and bridges do not affect distances or angles. The result's y holds
// the world z.
glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// Passes on real changes only, which lets callers repeat the same state every frame.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* g = ref.Get())
        if (g->activeSelf() != on) g->SetActive(on);
}

// A composed text in the current language's font (the label's own key stays as authored).
void ShowText(engine::ui::Text* label, const std::string& text) {
    if (!label) return;
    if (auto* loc = label->GetComponent<LocText>())
        loc->SetTextWithCurrentLanguage(text);
    else
        label->SetText(text);
}
}  // namespace

// Any value outside 0 to 2 gives the dark colour. ShowLight relies on this when it passes -1 for a
// light that is switched off.
glm::vec4 DrivingHud::LampColour(int lamp) {
    switch (lamp) {
        case 0: return {1.0f, 0.68f, 0.08f, 1.0f};  // amber
        case 1: return {0.95f, 0.12f, 0.1f, 1.0f};  // red
        case 2: return {0.15f, 0.9f, 0.3f, 1.0f};   // green
        default: return {0.3f, 0.3f, 0.3f, 1.0f};   // dark
    }
}

const char* DrivingHud::GearLabel(int gear, bool manual) {
    static const char* const kManual[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    static const char* const kAuto[] = {"D", "D2", "D3", "D4", "D5", "D6", "D7", "D8"};
    if (gear < 0) return "R";
    if (gear == 0) return "N";
    // Both tables hold eight labels, so higher gears share the last one. Gear 3 gives index 2, "3"
    // or "D3"; gear 11 is cut to 8 and gives index 7.
    const int i = std::min(gear, 8) - 1;
    return manual ? kManual[i] : kAuto[i];
}

void DrivingHud::Start() {
    HudSprites::RegisterAll();
    if (!player) player = gameObject().world().FindObjectOfType<CarControllerInput>(true);
    if (GamePlayManager* hub = GamePlayManager::Instance()) {
        bindings_.Add(*hub, hub->OnTrafficRule(),
                      [this](const std::string& text, ETrafficRuleState state) { ShowInstruction(text, state); });
        bindings_.Add(*hub, hub->OnNotificationCall(), [this](const std::string& text, ETrafficRuleState state, bool show) {
            // A call with show false is ignored, so it neither replaces nor clears the current
            // line.
            if (show) ShowInstruction(text, state);
        });
    }
    // A continue puts the car back at a checkpoint: the route is followed again from its start
    // (passed points drop off at once).
    if (GameEvent* events = GameEvent::Instance())
        bindings_.Add(*events, events->onResetLevelEvent, [this] { routeIndex_ = 0; });
    SetActive(limitSign, false);
    SetActive(nextLimitSign, false);
    // Needed even though ShowLight manages this panel: its starting state already counts as "no
    // light", so it would not hide a panel saved as active until a light had come and gone.
    SetActive(lightPanel, false);
    SetActive(instructionPanel, false);
    SetActive(routePanel, false);
}

void DrivingHud::OnDestroy() { bindings_.Release(); }

void DrivingHud::TakeLevel() {
    // Set before the search, so a level with no stretches, lights or route is still scanned just
    // once.
    taken_ = true;
    engine::World& world = gameObject().world();
    for (RulesManager* rules : world.FindObjectsOfType<RulesManager>()) {
        Stretch s{rules, SpeedLimitOf(*rules), {}};
        // Stretches without a limit are left out, so every stored limit is above 0 and ShowLimits
        // can use 0 for "none".
        if (s.limit == 0) continue;
        for (RulesEnterChecker* enter : rules->gameObject().GetComponentsInChildren<RulesEnterChecker>())
            s.entries.push_back(enter->transform().position());
        stretches_.push_back(std::move(s));
    }
    // Positions are copied here and not read again, so a light moved later would still be measured
    // from its old place.
    for (TrafficLightVisualController* light : world.FindObjectsOfType<TrafficLightVisualController>())
        lights_.push_back({light, light->transform().position()});
    if (const DemoRoute* route = world.FindObjectOfType<DemoRoute>()) {
        for (std::size_t i = 0; i < route->points.size(); ++i) route_.push_back(route->WorldPosition(i));
    }
}

void DrivingHud::Update() {
    // Runs before the car check, so a waiting notice counts down even while there is no car.
    UpdateInstruction();
    const CarControllerInput* input = player.Get();
    const CarController* car = input ? input->Car() : nullptr;
    if (!car) return;
    if (!taken_) TakeLevel();
    const glm::vec3 at = car->transform().position();
    glm::vec3 ahead = car->transform().forward();
    ahead.y = 0.0f;
    // A car pointing straight up or down has no horizontal heading, and normalising a zero vector
    // would give NaN. World +z stands in for it.
    if (glm::length(ahead) < 1e-4f) ahead = {0, 0, 1};
    ahead = glm::normalize(ahead);
    ShowLimits(at, ahead);
    ShowLight(at, ahead);
    ShowGear(car->CurrentGear());
    ShowRoute(at, ahead);
}

// A null unitKey prints the bare number, as on the signs. Otherwise the value goes through the
// localization manager, and without one 35 becomes "35 m".
void DrivingHud::SetNumber(engine::ui::Text* label, int value, const char* unitKey) {
    if (!label) return;
    if (!unitKey) {
        ShowText(label, std::to_string(value));
        return;
    }
    LocalizationManager* texts = LocalizationManager::GetInsatance();
    ShowText(label, texts ? texts->LocalizeBySplittingText(unitKey, value) : std::to_string(value) + " m");
}

void DrivingHud::ShowLimits(const glm::vec3& at, const glm::vec3& ahead) {
    int current = 0;
    for (const Stretch& s : stretches_) {
        const RulesManager* rules = s.rules.Get();
        // A non-null PlayerGameManager() marks a stretch that holds the car. Where stretches of 50
        // and 30 overlap, 30 is shown.
        if (rules && rules->PlayerGameManager()) current = current == 0 ? s.limit : std::min(current, s.limit);
    }
    // The nearest start of a stretch ahead with another limit.
    int next = 0;
    float nextDistance = std::numeric_limits<float>::max();
    for (const Stretch& s : stretches_) {
        const RulesManager* rules = s.rules.Get();
        // A stretch with the current limit would tell the driver nothing new, so it is passed over
        // even when it is the nearest.
        if (!rules || rules->PlayerGameManager() || s.limit == current) continue;
        for (const glm::vec3& entry : s.entries) {
            const glm::vec2 d = Flat(entry - at);
            const float distance = glm::length(d);
            if (distance > nextLimitRange || distance >= nextDistance) continue;
            // The heading has length 1, so the dot product is the distance times the cosine of the
            // angle, and 0.3 keeps entries within about 72 degrees. An entry 40 m away must lie at
            // least 12 m ahead. Multiplying by the distance also avoids dividing by zero on top of
            // an entry.
            if (glm::dot(d, Flat(ahead)) < 0.3f * distance) continue;  // behind or far to the side
            next = s.limit;
            nextDistance = distance;
        }
    }
    if (current != shownLimit_) {
        shownLimit_ = current;
        SetActive(limitSign, current > 0);
        if (current > 0) SetNumber(limitText.Get(), current, nullptr);
    }
    // Rounds up to steps of 5 m, so the label is not remade every frame: 41.2 / 5 is 8.24, which
    // becomes 9 and shows 45.
    const int roundedDistance = next > 0 ? static_cast<int>(std::ceil(nextDistance / 5.0f)) * 5 : -1;
    if (next != shownNextLimit_) {
        shownNextLimit_ = next;
        SetActive(nextLimitSign, next > 0);
        if (next > 0) SetNumber(nextLimitText.Get(), next, nullptr);
    }
    // The last distance is kept while the sign is hidden. If the sign returns at the same
    // distance, the label still holds the right text and needs no rewrite.
    if (next > 0 && roundedDistance != shownNextDistance_) {
        shownNextDistance_ = roundedDistance;
        SetNumber(nextLimitDistance.Get(), roundedDistance, "x m");
    }
}

void DrivingHud::ShowLight(const glm::vec3& at, const glm::vec3& ahead) {
    const TrafficLightVisualController* nearest = nullptr;
    // Starting from lightRange lets one comparison serve as both the range limit and the search
    // for the nearest.
    float nearestDistance = lightRange;
    for (const Light& l : lights_) {
        const TrafficLightVisualController* light = l.light.Get();
        if (!light || !light->isActiveAndEnabled()) continue;
        const glm::vec2 d = Flat(l.position - at);
        const float distance = glm::length(d);
        // 0.5 is the cosine of 60 degrees, a narrower cone than the one for limit signs. A light
        // 40 m away must be at least 20 m ahead.
        if (distance >= nearestDistance || glm::dot(d, Flat(ahead)) < 0.5f * distance) continue;
        nearest = light;
        nearestDistance = distance;
    }
    if (!nearest) {
        // -2 means no light is shown and -1 a light that is off. Keeping them apart hides the
        // panel when no light qualifies, but only darkens the lamp when the light is switched off.
        if (shownLamp_ != -2) {
            shownLamp_ = -2;
            SetActive(lightPanel, false);
        }
        return;
    }
    const int lamp = nearest->isTrafficOn ? nearest->CurrentLamp() : -1;
    if (lamp != shownLamp_) {
        if (shownLamp_ == -2) SetActive(lightPanel, true);
        shownLamp_ = lamp;
        if (engine::ui::Image* image = lightLamp.Get()) image->color = LampColour(lamp);
    }
    const int rounded = static_cast<int>(std::ceil(nearestDistance / 5.0f)) * 5;
    if (rounded != shownLightDistance_) {
        shownLightDistance_ = rounded;
        SetNumber(lightDistance.Get(), rounded, "x m");
    }
}

void DrivingHud::ShowGear(int gear) {
    const int manual = GameSetting::ControlsSave().gearType == EGearType::Manual ? 1 : 0;
    // The layout is compared as well as the gear, because first gear reads "1" or "D" depending on
    // it. Changing the layout without shifting must still rewrite the label.
    if (gear == shownGear_ && manual == shownManual_) return;
    shownGear_ = gear;
    shownManual_ = manual;
    if (engine::ui::Text* label = gearText.Get()) label->SetText(GearLabel(gear, manual == 1));
}

void DrivingHud::ShowRoute(const glm::vec3& at, const glm::vec3& ahead) {
    if (route_.empty()) return;
    // Passed points drop off: the car is close to one, or already nearer to the next one.
    while (routeIndex_ + 1 < route_.size()) {
        const float here = glm::length(Flat(route_[routeIndex_] - at));
        const float next = glm::length(Flat(route_[routeIndex_ + 1] - at));
        const float leg = glm::length(Flat(route_[routeIndex_ + 1] - route_[routeIndex_]));
        // The second test catches a point passed wide. On a 20 m leg, a car 6 m beside the point
        // but 18 m from the next one has moved on, although it never came within 4 m. The loop
        // stops at the last point, so routeIndex_ stays a valid index.
        if (here < 4.0f || next < leg) {
            ++routeIndex_;
            continue;
        }
        break;
    }
    // The point routeLookAhead metres further along the route from the car's next point, and
    // what is left of the route to its end.
    glm::vec3 target = route_[routeIndex_];
    // Measures the straight line to the next point; the loop adds the remaining legs. If that
    // point is already routeLookAhead or more away, it stays the target.
    float left = glm::length(Flat(target - at));
    float along = left;
    for (std::size_t i = routeIndex_; i + 1 < route_.size(); ++i) {
        const float leg = glm::length(Flat(route_[i + 1] - route_[i]));
        if (along < routeLookAhead) {
            // With a look-ahead of 12 m, a point 5 m away and a 10 m leg, t is 0.7 and the target
            // lies 7 m along the leg. On a 4 m leg t is capped at 1 and the next leg supplies the
            // missing 3 m. A zero-length leg takes 1 to avoid dividing by zero. The loop runs on
            // after the target is settled, because left needs every leg.
            const float t = leg > 0.0f ? std::min(1.0f, (routeLookAhead - along) / leg) : 1.0f;
            target = route_[i] + (route_[i + 1] - route_[i]) * t;
        }
        along += leg;
        left += leg;
    }
    const glm::vec2 d = Flat(target - at);
    // Since left includes all remaining legs, passing close to the end point early on a winding
    // route does not count as arriving.
    const bool arrived = left < 3.0f;
    SetActive(routePanel, !arrived);
    if (arrived) {
        // At the end of the route (the bay) the stretches' instructions are done with.
        SetActive(instructionPanel, false);
        pendingInstruction_.clear();
        return;
    }
    // Screen rotation: 0 straight ahead, positive turns the arrow to the left (counter-clockwise).
    const glm::vec2 f = Flat(ahead);
    // The cross product gives the side and the dot product the front or back, so the full circle
    // is covered without normalising d. Heading (0, 1) with the target at (-5, 5) gives atan2(5,
    // 5), or 45 degrees to the left.
    const float angle = std::atan2(f.x * d.y - f.y * d.x, f.x * d.x + f.y * d.y);
    if (engine::ui::RectTransform* arrow = routeArrow.Get())
        arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(angle)});
    const int rounded = static_cast<int>(std::ceil(left / 10.0f)) * 10;
    if (rounded != shownRouteDistance_) {
        shownRouteDistance_ = rounded;
        SetNumber(routeDistance.Get(), rounded, "x m");
    }
}

void DrivingHud::ShowInstruction(const std::string& key, ETrafficRuleState state) {
    // Notices in another state or without text leave both the line on screen and a waiting one
    // untouched.
    if (state != ETrafficRuleState::TrafficRuleSuccess || key.empty()) return;
    pendingInstruction_ = key;
    // A newer notice overwrites one still waiting and starts the full delay again.
    pendingFor_ = instructionDelay;
    SetActive(instructionPanel, false);  // the banner says it now
    // With a delay of zero the line goes up in this same call instead of on the next Update.
    if (pendingFor_ <= 0.0f) UpdateInstruction();
}

void DrivingHud::UpdateInstruction() {
    if (pendingInstruction_.empty()) return;
    // Unscaled time keeps the countdown running while the game is paused at time scale 0.
    pendingFor_ -= engine::Time::unscaledDeltaTime();
    if (pendingFor_ > 0.0f) return;
    SetActive(instructionPanel, true);
    if (engine::ui::Text* label = instructionText.Get()) {
        // Hands over the key for LocText to translate, whereas ShowText passes text that is
        // already composed.
        if (auto* loc = label->GetComponent<LocText>())
            loc->SetLocalizedText(pendingInstruction_);
        else
            label->SetText(pendingInstruction_);
    }
    // An empty key is the idle state: later calls return at once, and the panel stays up until a
    // new notice or the end of the route hides it.
    pendingInstruction_.clear();
}

void DrivingHud::Describe(engine::Fields<DrivingHud>& f) {
    f("player", &DrivingHud::player);
    f("limitSign", &DrivingHud::limitSign);
    f("limitText", &DrivingHud::limitText);
    f("nextLimitSign", &DrivingHud::nextLimitSign);
    f("nextLimitText", &DrivingHud::nextLimitText);
    f("nextLimitDistance", &DrivingHud::nextLimitDistance);
    f("lightPanel", &DrivingHud::lightPanel);
    f("lightLamp", &DrivingHud::lightLamp);
    f("lightDistance", &DrivingHud::lightDistance);
    f("gearText", &DrivingHud::gearText);
    f("instructionPanel", &DrivingHud::instructionPanel);
    f("instructionText", &DrivingHud::instructionText);
    f("routePanel", &DrivingHud::routePanel);
    f("routeArrow", &DrivingHud::routeArrow);
    f("routeDistance", &DrivingHud::routeDistance);
    f("nextLimitRange", &DrivingHud::nextLimitRange);
    f("lightRange", &DrivingHud::lightRange);
    f("routeLookAhead", &DrivingHud::routeLookAhead);
    f("instructionDelay", &DrivingHud::instructionDelay);
}

ZEN_COMPONENT(DrivingHud);
