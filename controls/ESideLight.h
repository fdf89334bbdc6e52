#pragma once
// The indicator lever's position: flicked for the left signal, for the right one, or at rest.

enum class ESideLight : int { LeftSideLightOn = 0, RightSideLightOn = 1, SideLightOff = 2 };
