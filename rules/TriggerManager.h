#pragma once
// TriggerManager: the scene service of the trigger family, holding a shared counter that the
// level may author; nothing in the game reads it.

#include "shell/singletons/Singleton.h"

namespace Script::TrafficRuleSystem {

class TriggerManager : public Singleton<TriggerManager> {
public:
    int currentIndex = 0;

    static void Describe(engine::Fields<TriggerManager>& f);
};

}  // namespace Script::TrafficRuleSystem
