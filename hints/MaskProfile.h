#pragma once
// MaskProfile: one hand element as the mask manager files it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

class GamePlayUIHelperChildObject;

struct MaskProfile {
    int Index = 0;
    engine::Ref<engine::GameObject> HelperHand;
    engine::Ref<engine::GameObject> MaskLayer;
    engine::Ref<GamePlayUIHelperChildObject> ChildObjectModel;

    static void Describe(engine::Fields<MaskProfile>& f);
};
