/*
 * Binds the fields of both hand structs to the names reflection knows them by.
 */
#include "hints/HelperProfile.h"

#include "engine/core/Reflection.h"

void HelperProfile::Describe(engine::Fields<HelperProfile>& f) {
    f("id", &HelperProfile::id);
    f("handObject", &HelperProfile::handObject);
}

void HelperData::Describe(engine::Fields<HelperData>& f) { f("profile", &HelperData::profile); }
