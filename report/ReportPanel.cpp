/*
 * Turns a DriveReport into what the player sees: a raster of the map and a translated verdict.
 * ShowLast picks the report and Show fills the picture and the labels. The picture reaches the
 * image component by sprite id, through the sprite registry. The block at the end binds OpenLast
 * and Close to names, which the buttons' bindings must match.
 */
#include "report/ReportPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "shell/localization/LocalizationManager.h"
#include "shell/panels/TweenedPanel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "progression/LevelSetter.h"
#include "report/DriveRecorder.h"
#include "report/ReportMap.h"
#include "report/ReportStore.h"

namespace report {

namespace {

std::string Loc(const std::string& key) {
    LocalizationManager* loc = LocalizationManager::GetInsatance();
    return loc ? loc->GetCurrentLanguageText(key) : key;
}

// Rounds to whole tenths before splitting, so a carry reaches the minutes: 59.96 s is 600 tenths
// and reads 1:00.0, not 0:60.0. 75.26 s reads 1:15.3, and a negative time reads 0:00.0.
std::string Clock(float s) {
    const int tenths = static_cast<int>(std::lround(std::max(0.0f, s) * 10.0f));
    return fmt::format("{}:{:02}.{}", tenths / 600, (tenths / 10) % 60, tenths % 10);
}

}  // namespace

std::string ReportPanel::Summary(const DriveReport& r) {
    // Must come before the next test, which would otherwise print "Rule broken:" with nothing
    // after it.
    if (!r.passed && r.failedRule.empty()) return Loc("The drive did not finish");
    if (!r.passed) return Loc("Rule broken:") + "\n" + Loc(r.failedRule);
    std::string text = Loc("Passed in") + " " + Clock(r.seconds);
    for (const ReportMark& bay : r.bays) text += "\n" + Loc("Parked in") + " " + bay.name;
    for (const ReportStretch& s : r.stretches) text += "\n" + s.name + ": " + Clock(s.seconds);
    return text;
}

bool ReportPanel::ShowLast() {
    // Once per press: the drive's recorder, else what is stored for the level being played.
    if (const DriveRecorder* recorder = engine::FindObjectOfType<DriveRecorder>(true); recorder && recorder->finished()) {
        Show(recorder->report());
        return true;
    }
    const auto playing = Script::LicenseLevel::LevelSetter::Playing();
    if (playing) {
        // This key must equal the levelKey the report was stored with, since StoreLastReport files
        // the record under that.
        if (const auto stored = LoadLastReport(playing.level->SaveKey())) {
            Show(*stored);
            return true;
        }
    }
    engine::Log::Warning("ReportPanel on '{}': there is no report of a drive to show yet", name());
    return false;
}

void ReportPanel::Show(const DriveReport& r) {
    const engine::Image picture = ToImage(DrawReport(r));
    const std::uint8_t* px = picture.data();
    // The pixels are copied because `picture` ends with this function: four bytes each, so 800 x
    // 640 x 4 = 2,048,000 at the default size.
    engine::ui::SpriteRegistry::Register(
        kMapSprite, picture.width(), picture.height(),
        std::vector<std::uint8_t>(px, px + static_cast<std::size_t>(picture.width()) * picture.height() * 4));
    if (engine::ui::Image* image = map.Get()) {
        image->sprite = kMapSprite;
        image->preserveAspect = true;
    }
    // Shown first: the labels take their text while active.
    gameObject().SetActive(true);
    LocalizationManager* loc = LocalizationManager::GetInsatance();
    if (engine::ui::Text* label = summary.Get()) {
        const std::string text = Summary(r);
        if (loc) loc->SetTextToTextView(label, text);
        else label->SetText(text);
    }
    if (engine::ui::Text* label = title.Get()) label->SetText(r.levelName);
}

void ReportPanel::Close() {
    // With a TweenedPanel the closing is left to it; the object is switched off here only when
    // there is none.
    if (auto* panel = GetComponent<TweenedPanel>()) panel->ClosedWithButtonClick();
    else gameObject().SetActive(false);
}

void ReportPanel::Describe(engine::Fields<ReportPanel>& f) {
    f("map", &ReportPanel::map);
    f("summary", &ReportPanel::summary);
    f("title", &ReportPanel::title);
}

ZEN_COMPONENT(ReportPanel);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register("ReportPanel", "OpenLast", &ReportPanel::OpenLast);
    engine::MethodRegistry::Register("ReportPanel", "Close", &ReportPanel::Close);
    return true;
}();
}  // namespace

}  // namespace report
