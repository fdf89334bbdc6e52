#include "controls/SideLightInputHandler.h"

#include "engine/core/ComponentRegistry.h"

ZEN_COMPONENT(SideLightInputHandler);
