/*
 * Turns a stored consent flag into a single start of the online services. Start() hands over to
 * StartActions() only when the flag is 1, and a coroutine started there later raises the event.
 */
#include "services/OnlineServicesStarter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/FirebaseInit.h"
#include "shell/debug/PrintLog.h"
#include "shell/save/SaveKeys.h"

void OnlineServicesStarter::Start() {
    if (engine::PlayerPrefs::GetInt(SaveKeys::Consent) == 1) StartActions();
    else PrintLog::Log("Online services wait for the player's consent");
}

void OnlineServicesStarter::StartActions() {
    // Set before any other work, so a repeated or nested call does nothing and the event cannot be
    // raised twice.
    if (started_) return;
    started_ = true;
    if (engine::GameObject* remote = remoteConfigObject.Get()) remote->SetActive(true);
    if (FirebaseInit* firebase = FirebaseInit::GetInstance()) firebase->Initialize();
    else PrintLog::Warning("OnlineServicesStarter: no FirebaseInit in the scene; the online services stay off");
    // Runs even when no FirebaseInit was found.
    StartCoroutine(EStartAdController());
}

engine::Routine OnlineServicesStarter::EStartAdController() {
    co_await engine::RealSeconds(kAdControllerDelaySeconds);
    OnAdControllerStart().Raise();
}

void OnlineServicesStarter::Describe(engine::Fields<OnlineServicesStarter>& f) {
    f("remoteConfigObject", &OnlineServicesStarter::remoteConfigObject);
}

ZEN_COMPONENT(OnlineServicesStarter);
