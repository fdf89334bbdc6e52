/*
 * Times a help hint while a collider with the player tag is inside the trigger volume. Entering
 * stores the car and, when no routine is recorded, starts one that calls Help() after the delay.
 * Each stay step judges the rules against that car and, once they hold, clears the record and
 * calls StopHelp(), as leaving does. What Help() and StopHelp() show is left to the subclass.
 */
#include "hints/HelperPoints.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "hints/HelperDataManager.h"
#include "rules/ParkingPointsManager.h"
#include "rules/PlayerGameManager.h"

namespace {
constexpr const char* kPlayerTag = "Player";
constexpr double kHelpDelay = 5.0;  // seconds in the point before the hand may show
}  // namespace

template <typename T>
T* HelperPoints<T>::Reference() const {
    // Searches only while nothing is cached and the gate says a search is due for the world's
    // current typeGeneration of T, so polling does not mean a scene search on every call.
    if (!reference_ && referenceSearch_.Due(gameObject().world().typeGeneration<T>())) reference_ = engine::FindObjectOfType<T>();
    return reference_.Get();
}

template <typename T>
Script::TrafficRuleSystem::ParkingPointsManager* HelperPoints<T>::ParkingPointsManager() const {
    return GetComponentInParent<Script::TrafficRuleSystem::ParkingPointsManager>(true);
}

template <typename T>
bool HelperPoints<T>::AllRuleSatisfied() {
    const Script::TrafficRuleSystem::PlayerGameManager* player = car_.Get();
    // Without rules or a car there is nothing to judge, so the stored value stands: an empty list
    // with ruleSatisfied authored true stops help on the first stay step.
    if (rules.empty() || !player) return ruleSatisfied;
    for (const auto& rule : rules) {
        // An empty slot in the list counts as kept; the first broken rule decides.
        if (rule && !rule->EvaluateRules(*player)) {
            ruleSatisfied = false;
            return false;
        }
    }
    ruleSatisfied = true;
    return true;
}

template <typename T>
engine::Routine HelperPoints<T>::EHelp() {
    co_await engine::Seconds(kHelpDelay);
    Help();
}

template <typename T>
void HelperPoints<T>::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    car_ = other.GetComponentInParent<Script::TrafficRuleSystem::PlayerGameManager>(true);
    if (!routine_)
        routine_ = StartCoroutine(EHelp());
    else
        routine_ = {};
}

template <typename T>
void HelperPoints<T>::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag) || !car_) return;
    if (AllRuleSatisfied()) {
        routine_ = {};
        StopHelp();
    }
}

template <typename T>
void HelperPoints<T>::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(kPlayerTag)) return;
    routine_ = {};
    StopHelp();
}

template <typename T>
void HelperPoints<T>::Describe(engine::Fields<HelperPoints>& f) {
    f("myIndex", &HelperPoints::myIndex);
    f("rules", &HelperPoints::rules);
    f("ruleSatisfied", &HelperPoints::ruleSatisfied);
}

// The template's members are defined in this file, so each T in use needs an instantiation here to
// link.
template class HelperPoints<HelperDataManager>;
