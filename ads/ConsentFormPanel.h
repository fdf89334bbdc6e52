#pragma once
// ConsentFormPanel: the game's own consent form, also shown as the privacy-options form from the
// settings. The player picks personalised or non-personalised ads; a player under the age of
// consent sees only the non-personalised choice. As the privacy-options form it also has a close
// button that keeps the stored choice.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/sdk/ConsentClient.h"
#include "engine/ui/Button.h"

namespace GamePackages::Ads {

class ConsentFormPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;  ///< shown while the form is up (this object when not set)
    engine::Ref<engine::ui::Button> personalizedButton;
    engine::Ref<engine::ui::Button> nonPersonalizedButton;
    engine::Ref<engine::ui::Button> closeButton;  ///< privacy options only

    // `done` runs once with the choice, or Unknown when the form was closed without one.
    using Done = std::function<void(engine::sdk::ConsentChoice)>;
    void Show(bool underAge, bool asPrivacyOptions, Done done);
    bool showing() const { return showing_; }
    void Choose(engine::sdk::ConsentChoice choice);

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<ConsentFormPanel>& f);

private:
    engine::GameObject* Root() { return panel.Get() ? panel.Get() : &gameObject(); }
    bool showing_ = false;
    Done done_;
    engine::Subscription yes_, no_, close_;
};

}  // namespace GamePackages::Ads
