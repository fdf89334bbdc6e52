#pragma once
// FPSLimiter: asks for a frame rate (60 by default) on its first frame and again every frame,
// so nothing else in the scene can leave a different rate behind. The game window already swaps
// in step with the display (vsync on every frame), which this rate does not change.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class FPSLimiter : public engine::Component {
public:
    int frameRate = 60;

    void Start() override { Apply(); }
    void Update() override { Apply(); }

    static void Describe(engine::Fields<FPSLimiter>& f);

private:
    void Apply();
};
