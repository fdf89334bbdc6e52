#pragma once
// OnlineServicesStarter: starts the online services in the order the game needs, and only after
// the player's consent.
//
// StartActions() (once): the remote-configuration object (authored inactive, so nothing of it
// runs before consent) is activated, FirebaseInit::Initialize() runs, and five seconds later
// (real time) OnAdControllerStart() is raised: the hook the ad controller starts from.
//
// Until the consent flow calls StartActions() itself, the stored consent flag ("consent" = 1)
// stands in for it: on its first frame the starter runs StartActions() when the flag is set, and
// otherwise starts nothing (nothing is fetched, registered or reported).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"

namespace engine {
class GameObject;
}

class OnlineServicesStarter : public engine::Component {
public:
    static constexpr float kAdControllerDelaySeconds = 5.0f;

    engine::Ref<engine::GameObject> remoteConfigObject;  ///< activated at StartActions

    // Raised once, five seconds after StartActions.
    static engine::Event<>& OnAdControllerStart() {
        return engine::CurrentService<Hub>().OnAdControllerStart;
    }

    void StartActions();
    bool started() const { return started_; }

    void Start() override;
    static void Describe(engine::Fields<OnlineServicesStarter>& f);

private:
    engine::Routine EStartAdController();
    bool started_ = false;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> OnAdControllerStart;
    };
};
