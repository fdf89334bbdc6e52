/*
 * Registers the camera starter as a component; its authored fields come from
 * GamePlayHelperStarter.
 */
#include "hints/CameraHelperStarter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

void CameraHelperStarter::Describe(engine::Fields<CameraHelperStarter>& f) { f.Inherit<GamePlayHelperStarter>(); }

ZEN_COMPONENT(CameraHelperStarter);
