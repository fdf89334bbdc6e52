#pragma once
// ToggleCameraCondition: fulfilled once the player has switched the camera view: the active
// view differs from compareValue, which the first frame sets to the view of that moment (the
// result is kept in toSatisfyCondition too). A camera that has no view yet on that frame gives
// its first view instead, so a camera starting late does not count as a switch.

#include "hints/CameraHelperCondition.h"

class ToggleCameraCondition : public CameraHelperCondition {
public:
    void Start() override;

    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<ToggleCameraCondition>& f);
};
