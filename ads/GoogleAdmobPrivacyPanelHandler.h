#pragma once
// GoogleAdmobPrivacyPanelHandler: the settings button that reopens the privacy options (our
// consent form as the privacy-options form). Each time it is enabled it refreshes the button:
// visible unless the requirement status is "not required", clickable only when "required". A
// click shows the form; a choice is stored (the ads of later requests follow it). When the form
// cannot be shown, "Error showing privacy options form with error: " + the reason is logged and,
// for a click, umpPanel says why. The button is refreshed in every case.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"

namespace GamePackages::Ads {

class ConsentFormPanel;
class UmpErrorPanel;

class GoogleAdmobPrivacyPanelHandler : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _privacyButton;
    engine::Ref<UmpErrorPanel> umpPanel;
    engine::Ref<ConsentFormPanel> privacyForm;

    void Init();
    void RefreshButtonStatus();
    void PrivacySettingBtnClick();
    void ShowPrivacyOptionsForm();
    void UpdatePrivacyButton() { RefreshButtonStatus(); }

    void OnEnable() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<GoogleAdmobPrivacyPanelHandler>& f);

private:
    void FormDismissed(const std::string& error);
    bool initialised_ = false;
    bool clicked_ = false;
    bool updateAsked_ = false;
    engine::Subscription click_;
};

}  // namespace GamePackages::Ads
