#pragma once
// DonotDestroy: keeps its object across scene loads and asks for 60 frames per second.

#include "engine/core/GameObject.h"

class DonotDestroy : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    void Awake() override;
};
