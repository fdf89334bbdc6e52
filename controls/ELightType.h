#pragma once
// What a lamp on the car body is.

enum class ELightType : int { BrakeLight = 0, LeftSideLight = 1, RightSideLight = 2, FrontLight = 3 };
