#pragma once
// HelperProfile: the gear hands of one road help point (id = the point's myIndex), and
// HelperData, the list entry that holds one.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

struct HelperProfile {
    int id = 0;
    // Hands with an animation player (UiAnimator).
    std::vector<engine::Ref<engine::GameObject>> handObject;

    static void Describe(engine::Fields<HelperProfile>& f);
};

struct HelperData {
    HelperProfile profile;

    static void Describe(engine::Fields<HelperData>& f);
};
