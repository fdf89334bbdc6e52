#pragma once
// PlayerEventHandler: a single per-scene marker component. On its first frame it stores itself
// when none is stored; a second one removes itself.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerEventHandler : public engine::Component {
public:
    static PlayerEventHandler* GetInstance() { return instance_.Get(); }
    static void ResetForTests() { instance_.Reset(); }

    void Start() override;

private:
    static inline engine::Ref<PlayerEventHandler> instance_;
};
