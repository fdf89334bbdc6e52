#pragma once
// ShadowQualityButton: the settings screen's shadow choice. Each click steps the stored setting
// Off -> Low -> High -> Off (GraphicsSave::shadowQuality, which the renderer follows at once),
// and the button's label shows the choice in the current language ("Off", "Low", "High").
// Until the player chooses, it shows the game's own choice (the renderer's quality).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/ShadowQuality.h"
#include "engine/ui/Button.h"

class LocText;

class ShadowQualityButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;  // the one on this object when unset
    engine::Ref<LocText> label;

    // The quality the screen shows: the stored choice, else the renderer's.
    static engine::ShadowQuality Shown();
    // The label key of a quality: "Off", "Low", "High".
    static const char* LabelKey(engine::ShadowQuality q);
    void Cycle();
    void Refresh();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ShadowQualityButton>& f);

private:
    engine::SubscriptionSet bindings_;
};
