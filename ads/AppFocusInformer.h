#pragma once
// AppFocusInformer: tells the ad adapter when the game goes to the background and comes back.
//
// Losing focus raises OnApplicationFocusChanged(BackGround) and stores the time (ticks of the
// local clock, as text) under "Key_last_disconnect_time", again about every second while away
// (a game killed in the background leaves a recent time). Regaining focus reads and deletes it;
// when at least MinTimeToBeAway whole seconds have passed, OnApplicationFocusChanged(ForeGround)
// is raised. With RefreshEachSession the stored time of an earlier session is dropped on the
// first frame.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Services.h"

namespace GamePackages::Ads {

enum class AppFocusStatus { ForeGround = 0, BackGround = 1 };

class AppFocusInformer : public engine::Component {
public:
    static constexpr const char* kKey = "Key_last_disconnect_time";
    static engine::Event<AppFocusStatus>& OnApplicationFocusChanged() {
        return engine::CurrentService<Hub>().OnApplicationFocusChanged;
    }

    bool RefreshEachSession = true;
    int MinTimeToBeAway = 5;  ///< s

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    static void Describe(engine::Fields<AppFocusInformer>& f);

private:
    void StoreNow();
    bool outOfFocus_ = false;
    float runningTime_ = 0, lastTime_ = 0;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<AppFocusStatus> OnApplicationFocusChanged;
    };
};

}  // namespace GamePackages::Ads
