#include "progression/StarSystemInformationGiver.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Script::LicenseLevel {

void StarSystemInformationGiver::Start() {
    offset = parkingWaitTime * static_cast<float>(numberOfParking) + outerOffset;
    if (!(timerFrame.x > timerFrame.y && timerFrame.y > timerFrame.z))
        engine::Log::Error(
            "StarSystemInformationGiver on '{}' (layout {}): timerFrame ({}, {}, {}) must fall from the "
            "1-star limit to the 3-star limit (x > y > z)",
            name(), id, timerFrame.x, timerFrame.y, timerFrame.z);
}

void StarSystemInformationGiver::Describe(engine::Fields<StarSystemInformationGiver>& f) {
    f("layoutId", &StarSystemInformationGiver::id);  // "id" is the loader's own key
    f("numberOfParking", &StarSystemInformationGiver::numberOfParking);
    f("parkingWaitTime", &StarSystemInformationGiver::parkingWaitTime);
    f("outerOffset", &StarSystemInformationGiver::outerOffset);
    f("timerFrame", &StarSystemInformationGiver::timerFrame);
}

ZEN_COMPONENT(StarSystemInformationGiver);

}  // namespace Script::LicenseLevel
