/*
 * Registers the mirror chain starter; its fields come from the base template.
 */
#include "hints/MirrorHelperStarter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void MirrorHelperStarter::Describe(engine::Fields<MirrorHelperStarter>& f) { f.Inherit<GamePlayHelperStarter>(); }

ZEN_COMPONENT(MirrorHelperStarter);
