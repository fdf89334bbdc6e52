/*
 * Ties a level card's button to the report store: the button is active only while the card's level
 * has a stored report, and a press shows that report on the scene's panel. Start() resolves the
 * references and subscribes to the click, and Refresh() then decides visibility from the level's
 * save key. Open() loads the report anew on each press.
 */
#include "report/LevelCardReport.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "report/ReportPanel.h"
#include "report/ReportStore.h"
#include "selection/LevelSelectionUI.h"

namespace report {

namespace {
std::string KeyOf(const Script::LicenseLevel::LevelSelectionUI* card) {
    return card && card->level() ? card->level()->SaveKey() : std::string();
}
}  // namespace

void LevelCardReport::Start() {
    if (!card) card = GetComponentInParent<Script::LicenseLevel::LevelSelectionUI>(true);
    if (!button) button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = button.Get()) click_ = b->onClick.Subscribe([this] { Open(); });
    started_ = true;
    Refresh();
}

void LevelCardReport::OnEnable() {
    // Before Start() the card may be unresolved, and its empty key would hide the button.
    if (started_) Refresh();
}

void LevelCardReport::Refresh() {
    const std::string key = KeyOf(card.Get());
    const bool has = !key.empty() && HasLastReport(key);
    // Acting only on a change stops the Refresh() made by OnEnable() from switching the object
    // again.
    if (has != gameObject().activeSelf()) gameObject().SetActive(has);
}

bool LevelCardReport::Open() {
    const std::string key = KeyOf(card.Get());
    const auto stored = key.empty() ? std::nullopt : LoadLastReport(key);
    // Once per press: the panel the scene shows reports on.
    ReportPanel* panel = engine::FindObjectOfType<ReportPanel>(true);
    if (!stored || !panel) {
        engine::Log::Warning("LevelCardReport on '{}': {}", name(),
                             !stored ? "the level has no stored report to show" : "the scene has no ReportPanel (ui/ReportPanel)");
        // The report went away after the button was shown, so the button is hidden.
        if (!stored) Refresh();
        return false;
    }
    panel->Show(*stored);
    return true;
}

void LevelCardReport::OnDestroy() { click_.Reset(); }

void LevelCardReport::Describe(engine::Fields<LevelCardReport>& f) {
    f("card", &LevelCardReport::card);
    f("button", &LevelCardReport::button);
}

ZEN_COMPONENT(LevelCardReport);

}  // namespace report
