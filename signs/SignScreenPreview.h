#pragma once
// SignScreenPreview: puts the road-sign study into a chosen state for looking at it (preview
// scenes, screenshots): one frame after the start it moves the carousel `steps` pages on and,
// with open, presses the open button (the tab of the class shown opens). Nothing is stored.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "signs/StreetSignsCallbacks.h"

namespace Signs {

class SignScreenPreview : public engine::Component {
public:
    engine::Ref<StreetSignsCallbacks> screen;
    int steps = 0;
    bool open = true;

    void Start() override { StartCoroutine(EApply()); }

    static void Describe(engine::Fields<SignScreenPreview>& f);

private:
    engine::Routine EApply();
};

}  // namespace Signs
