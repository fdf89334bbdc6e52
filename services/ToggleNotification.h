#pragma once
// ToggleNotification: the settings button that switches one push topic on or off.
//
// When enabled it shows the player's stored choice for its topic (off without an FCMManager). A
// click flips the shown state and icon only; the choice is applied (EnableNotification) when the
// button is disabled, i.e. when the settings screen closes, and only if it differs from the
// stored one. So switching off and on again before leaving changes nothing.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"
#include "services/NotificationData.h"

class ToggleNotification : public engine::Component {
public:
    engine::Ref<engine::ui::Image> IconImage;
    std::string OnIcon;   ///< sprite id shown while on
    std::string OffIcon;  ///< sprite id shown while off
    NotificationType_Enum notificationTypeType = NotificationType_Enum::alert;

    bool isOn() const { return on_; }
    void Click();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ToggleNotification>& f);

private:
    void ShowIcon();

    bool on_ = false;
    bool shown_ = false;  // OnEnable read the choice, so OnDisable may apply it
    engine::Subscription click_;
};
