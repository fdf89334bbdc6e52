#pragma once
// GearTypeProfile: which lever stands for which gearbox mode (authored on a GearTypeManager).

#include "controls/GearValueGetter.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "shell/settings/EGearType.h"

struct GearTypeProfile {
    EGearType gearType = EGearType::Automation;
    engine::Ref<GearValueGetter> gearValueGetter;

    static void Describe(engine::Fields<GearTypeProfile>& f);
};
