/*
 * Shows and hides a road point's gear hands through the HelperDataManager that Reference returns,
 * with myIndex as the profile id.
 */
#include "hints/GearHelperPoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "rules/ParkingPointsManager.h"

void GearHelperPoint::Help() {
    const auto* group = ParkingPointsManager();
    // A point without a parking group passes this test, and its rules alone decide.
    if (group && group->hasParkedInAllPoints) return;
    if (AllRuleSatisfied()) return;
    if (HelperDataManager* hands = Reference()) hands->PlayReference(myIndex, animationName);
}

void GearHelperPoint::StopHelp() {
    if (HelperDataManager* hands = Reference()) hands->StopReference(myIndex, animationName);
}

void GearHelperPoint::Describe(engine::Fields<GearHelperPoint>& f) {
    f.Inherit<HelperPoints>();
    f("animationName", &GearHelperPoint::animationName);
}

ZEN_COMPONENT(GearHelperPoint);
