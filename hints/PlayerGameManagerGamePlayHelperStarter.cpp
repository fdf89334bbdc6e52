/*
 * Registers the starter of telemetry hint chains as a component, with its fields inherited from
 * the base template.
 */
#include "hints/PlayerGameManagerGamePlayHelperStarter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void PlayerGameManagerGamePlayHelperStarter::Describe(engine::Fields<PlayerGameManagerGamePlayHelperStarter>& f) { f.Inherit<GamePlayHelperStarter>(); }

ZEN_COMPONENT(PlayerGameManagerGamePlayHelperStarter);
