/*
 * Binds the four fields of a hand element's mask record to their reflected names.
 */
#include "hints/MaskProfile.h"

#include "engine/core/Reflection.h"
#include "hints/GamePlayUIHelperChildObject.h"

void MaskProfile::Describe(engine::Fields<MaskProfile>& f) {
    f("Index", &MaskProfile::Index);
    f("HelperHand", &MaskProfile::HelperHand);
    f("MaskLayer", &MaskProfile::MaskLayer);
    f("ChildObjectModel", &MaskProfile::ChildObjectModel);
}
