#pragma once
// GearHelperPoint: a road help point for the gear. Five seconds after the car enters it with the
// gear rule still broken (and its parking group not yet finished) the point's gear hands appear
// (HelperDataManager profile myIndex, animation animationName); they go as soon as the rule is
// kept or the car leaves.

#include <string>

#include "hints/HelperDataManager.h"
#include "hints/HelperPoints.h"

class GearHelperPoint : public HelperPoints<HelperDataManager> {
public:
    std::string animationName;

    void Help() override;
    void StopHelp() override;

    static void Describe(engine::Fields<GearHelperPoint>& f);
};
