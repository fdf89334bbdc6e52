#pragma once
// PlayerEventHandler: a single per-scene marker component. On its first frame it stores itself
// when none is stored; a second one removes itself.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"

class PlayerEventHandler : public engine::Component {
public:
    // The current World's stored handler (nullptr without one).
    static PlayerEventHandler* GetInstance() { return engine::FindServiceSlot<PlayerEventHandler>(); }

    void Start() override;
};
