#pragma once
// ResultScreenPreview: shows the level result screen of a scene as if a level had just ended,
// for looking at the screens (preview scenes, screenshots) without driving a level. Nothing is
// stored: a preview pass shows the success panel with the given stars and times (through the
// result screen's own display and sound), a preview failure raises the rule notice and the
// failure as a broken rule would. noticeText (when set) is raised first as an information notice,
// and onShown runs last (e.g. to open another panel). The scene's level clock (if any) is set to
// the finishing time and, for a pass, stopped. Everything waits `delay` seconds of real time
// after the first frame, so the screens have their first frame behind them.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "progression/EPreviewOutcome.h"
#include "progression/GameoverUIHandler.h"

namespace Script::LicenseLevel {

class ResultScreenPreview : public engine::Component {
public:
    // The result screen; the scene's one when not set.
    engine::Ref<GameoverUIHandler> results;
    EPreviewOutcome outcome = EPreviewOutcome::None;
    int stars = 3;
    float time = 0.0f;       // finishing time, seconds
    float bestTime = 0.0f;   // best time shown (seconds); 0: the finishing time
    std::string ruleText;    // the broken rule of a failure (a text key)
    std::string noticeText;  // an information notice raised first (a text key), when set
    float delay = 0.5f;
    engine::SerializedEvent<> onShown;

    void Start() override;

    static void Describe(engine::Fields<ResultScreenPreview>& f);

private:
    engine::Routine EShow();
};

}  // namespace Script::LicenseLevel
