/*
 * Keeps a button and its label in step with the stored shadow setting. A click only writes the
 * setting; the label is redrawn from the onValueChanged subscription, which reads the choice back
 * through Shown().
 */
#include "menu/ShadowQualityButton.h"

#include "shell/localization/LocText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "shell/settings/GraphicsSave.h"

engine::ShadowQuality ShadowQualityButton::Shown() {
    // Stored text that does not parse counts as no choice and falls through to the renderer's
    // quality.
    if (const auto q = engine::ParseShadowQuality(GraphicsSave::Shared().shadowQuality)) return *q;
    const engine::Renderer* r = engine::Renderer::Current();
    return r ? r->shadowQuality() : engine::ShadowQualityFromSetting("", false);
}

const char* ShadowQualityButton::LabelKey(engine::ShadowQuality q) {
    switch (q) {
        case engine::ShadowQuality::Low: return "Low";
        case engine::ShadowQuality::High: return "High";
        case engine::ShadowQuality::Off:
        default: return "Off";
    }
}

void ShadowQualityButton::Cycle() {
    // Steps from the quality on show, not the stored text: with nothing stored and the renderer at
    // Low, the first click stores High.
    GraphicsSave::Shared().SetShadowQuality(engine::ShadowQualityName(engine::NextShadowQuality(Shown())));
}

void ShadowQualityButton::Refresh() {
    if (LocText* l = label.Get()) l->SetLocalizedText(LabelKey(Shown()));
}

void ShadowQualityButton::Start() {
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) bindings_ += b->onClick.Subscribe([this] { Cycle(); });
    bindings_ += GraphicsSave::Shared().onValueChanged.Subscribe([this] { Refresh(); });
    // Draws the first label, since the subscription reports only later changes.
    Refresh();
}

void ShadowQualityButton::OnDestroy() {
    bindings_.Clear();
}

void ShadowQualityButton::Describe(engine::Fields<ShadowQualityButton>& f) {
    f("button", &ShadowQualityButton::button);
    f("label", &ShadowQualityButton::label);
}

ZEN_COMPONENT(ShadowQualityButton);
