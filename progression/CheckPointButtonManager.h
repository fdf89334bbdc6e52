#pragma once
// CheckPointButtonManager: a click on the continue button raises onUseCheckPoint (bound in the
// scene to what a continue should do).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Button.h"

namespace Script::LicenseLevel {

class CheckPointButtonManager : public engine::Component {
public:
    engine::Ref<engine::ui::Button> continueButton;
    engine::SerializedEvent<> onUseCheckPoint;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<CheckPointButtonManager>& f);

private:
    engine::Subscription link_;
};

}  // namespace Script::LicenseLevel
