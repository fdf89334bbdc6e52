#include "hints/Checks.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "rules/PlayerGameManager.h"

template <typename T, typename V>
void Checks<T, V>::Start() {
    if (!Reference) Reference = engine::FindObjectOfType<T>();
}

template <typename T, typename V>
void Checks<T, V>::Describe(engine::Fields<Checks>& f) {
    f("Reference", &Checks::Reference);
    f("referenceValue", &Checks::referenceValue);
}

template class Checks<Script::TrafficRuleSystem::PlayerGameManager, int>;
