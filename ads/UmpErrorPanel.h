#pragma once
// UmpErrorPanel: a small panel that says why the privacy options could not be shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GamePackages::Ads {

class UmpErrorPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> message;
    engine::Ref<engine::ui::Button> closeButton;

    void Show(const std::string& text);
    void Hide() { gameObject().SetActive(false); }

    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<UmpErrorPanel>& f);

private:
    engine::Subscription close_;
};

}  // namespace GamePackages::Ads
