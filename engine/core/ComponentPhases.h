#pragma once
// Which per-frame callbacks (FixedUpdate, Update, LateUpdate) a component type overrides, worked
// out at compile time, so the world's frame visits only the components that have work in a phase
// instead of calling thousands of empty virtual functions.
//
// A type is recorded the first time one is made through GameObject::AddComponent<T> or the
// content registry (ZEN_COMPONENT). A type never recorded (made elsewhere and attached as a
// plain Component) is visited in every phase: visiting needlessly is only slower, skipping a
// callback would be a bug.
//
// The test is on the member's declaring class: `&T::Update` has the type `void (Component::*)()`
// exactly when no class between Component and T declares Update. A run-time flag set by the base
// implementation was rejected: an override that calls its base class's Update (which may be
// Component's) would wrongly mark the type as idle.
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

enum ComponentPhase : std::uint8_t {
    kPhaseFixedUpdate = 1,
    kPhaseUpdate = 2,
    kPhaseLateUpdate = 4,
    kAllPhases = kPhaseFixedUpdate | kPhaseUpdate | kPhaseLateUpdate,
};

// The phases recorded for `type` (kAllPhases when it was never recorded).
std::uint8_t PhasesOf(const std::type_info& type);
void NotePhases(const std::type_info& type, std::uint8_t phases);

namespace phases_detail {
// An inaccessible or overloaded member cannot be named: counted as overridden (the safe answer).
#define ZEN_PHASE_TEST(MEMBER, BIT)                                                                   \
    if constexpr (requires { &T::MEMBER; }) {                                                         \
        if constexpr (!std::is_same_v<decltype(&T::MEMBER), void (Component::*)()>) phases |= (BIT); \
    } else {                                                                                          \
        phases |= (BIT);                                                                              \
    }
template <typename T>
constexpr std::uint8_t Overridden() {
    std::uint8_t phases = 0;
    ZEN_PHASE_TEST(FixedUpdate, kPhaseFixedUpdate)
    ZEN_PHASE_TEST(Update, kPhaseUpdate)
    ZEN_PHASE_TEST(LateUpdate, kPhaseLateUpdate)
    return phases;
}
#undef ZEN_PHASE_TEST
}  // namespace phases_detail

template <typename T>
constexpr std::uint8_t PhasesOverriddenBy() {
    return phases_detail::Overridden<T>();
}

// Records T's phases once per process.
template <typename T>
void NotePhasesOf() {
    static const bool noted = (NotePhases(typeid(T), PhasesOverriddenBy<T>()), true);
    (void)noted;
}

}  // namespace engine
