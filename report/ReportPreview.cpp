/*
 * Waits a number of updates, then makes one attempt to load a level's stored report and hand it to
 * the ReportPanel. A failed attempt logs what is missing and is not repeated.
 */
#include "report/ReportPreview.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "report/ReportPanel.h"
#include "report/ReportStore.h"
#include "shell/save/SaveKeys.h"

namespace report {

void ReportPreview::Update() {
    // waited_ stops at frames + 1, which marks the work as done: with frames = 30 the 31st update
    // shows the report, with 0 the first, and with a negative value none does.
    if (waited_ > frames) return;
    if (++waited_ <= frames) return;
    // Once, when the wait is over.
    ReportPanel* panel = engine::FindObjectOfType<ReportPanel>(true);
    const auto stored = LoadLastReport(SaveKeys::LevelSave(levelName, stateName));
    if (!panel || !stored) {
        engine::Log::Warning("ReportPreview on '{}': {}", name(),
                             !panel ? "the scene has no ReportPanel"
                                    : "level '" + levelName + "' of '" + stateName +
                                          "' has no stored report (drive it first with the same data folder)");
        return;
    }
    panel->Show(*stored);
}

void ReportPreview::Describe(engine::Fields<ReportPreview>& f) {
    f("stateName", &ReportPreview::stateName);
    f("levelName", &ReportPreview::levelName);
    f("frames", &ReportPreview::frames);
}

ZEN_COMPONENT(ReportPreview);

}  // namespace report
