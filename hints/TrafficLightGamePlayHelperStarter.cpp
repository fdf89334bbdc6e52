/*
 * Registers the starter as a component and takes its described fields from the base class.
 */
#include "hints/TrafficLightGamePlayHelperStarter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void TrafficLightGamePlayHelperStarter::Describe(engine::Fields<TrafficLightGamePlayHelperStarter>& f) { f.Inherit<GamePlayHelperStarter>(); }

ZEN_COMPONENT(TrafficLightGamePlayHelperStarter);
