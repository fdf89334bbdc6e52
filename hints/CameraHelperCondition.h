#pragma once
// CameraHelperCondition: the base of the hint conditions that watch the driving camera.

#include "camera/CameraController.h"
#include "hints/GamePlayHelperCondition.h"

class CameraHelperCondition : public GamePlayHelperCondition<CameraController> {
public:
    using Watch = CameraController;
};
