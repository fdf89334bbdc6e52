#pragma once
// DebugManager: the scene's log switch. When it is created it turns logging on (debugMode) or
// off: with it off the game's own log lines (PrintLog) are silenced and the engine log keeps
// only errors, so a release build is quiet but a real fault still leaves a trace.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class DebugManager : public engine::Component {
public:
    bool debugMode = false;

    void Awake() override;

    static void Describe(engine::Fields<DebugManager>& f);
};
