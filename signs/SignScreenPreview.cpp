/*
 * Drives an existing road-sign screen from a coroutine, through the carousel's Next() and the
 * screen's own OpenRequiredTab(); without a screen or carousel it logs an error and stops.
 */
#include "signs/SignScreenPreview.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace Signs {

engine::Routine SignScreenPreview::EApply() {
    co_await engine::NextFrame();
    StreetSignsCallbacks* signs = screen.Get();
    ChoicePanelControl* carousel = signs ? signs->choiceMenu.Get() : nullptr;
    if (!carousel) {
        engine::Log::Error("SignScreenPreview on '{}': no road-sign screen to show", name());
        co_return;
    }
    for (int i = 0; i < steps; ++i) carousel->Next();
    // `signs` cannot be null here, since the carousel was reached through it.
    if (open) signs->OpenRequiredTab();
}

void SignScreenPreview::Describe(engine::Fields<SignScreenPreview>& f) {
    f("screen", &SignScreenPreview::screen);
    f("steps", &SignScreenPreview::steps);
    f("open", &SignScreenPreview::open);
}

ZEN_COMPONENT(SignScreenPreview);

}  // namespace Signs
