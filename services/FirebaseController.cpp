/*
 * Asks the online services at start whether their dependencies are in place; on Available it marks
 * itself initialised and switches analytics collection on, otherwise it logs the status and leaves
 * collection alone.
 */
#include "services/FirebaseController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "services/AnalyticsClient.h"
#include "services/OnlineServices.h"
#include "shell/debug/PrintLog.h"

void FirebaseController::Start() {
    // The callback holds this Ref, so an answer after the controller is gone does nothing.
    engine::Ref<FirebaseController> self(this);
    services::OnlineServices::For(gameObject().world()).CheckAndFixDependenciesAsync([self](services::DependencyStatus status) {
        FirebaseController* me = self.Get();
        if (!me) return;
        if (status == services::DependencyStatus::Available) {
            me->initialised_ = true;
            PrintLog::Log("Firebase Initialized");
            services::OnlineServices::For(me->gameObject().world()).analytics().SetCollectionEnabled(true);
        } else {
            PrintLog::Error(fmt::format("Could not resolve all Firebase dependencies: {}", static_cast<int>(status)));
        }
    });
}

ZEN_COMPONENT(FirebaseController);
