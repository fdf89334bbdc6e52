#pragma once
// ReportPanel: the examiner's report on screen, a pop-up panel (TweenedPanel on the same object)
// with the map of the drive as a picture and the verdict beside it: the broken rule's text, or on
// a pass the time, the bays parked and the time per stretch. The result screen's "Report" buttons
// call OpenLast (the drive that just ended: the scene's DriveRecorder, else the level's stored
// last report); the level card calls Show with a stored report. The close button and the back
// key close it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "report/DriveReport.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace report {

class ReportPanel : public engine::Component {
public:
    // The sprite id the map picture is registered under.
    static constexpr const char* kMapSprite = "report/map";

    engine::Ref<engine::ui::Image> map;    ///< shows the map (its sprite is set to kMapSprite)
    engine::Ref<engine::ui::Text> summary; ///< the verdict
    engine::Ref<engine::ui::Text> title;   ///< the level's name

    // Shows the report of the drive that just ended (false, with a log line, when there is none).
    bool ShowLast();
    // The buttons' binding of ShowLast.
    void OpenLast() { ShowLast(); }
    void Show(const DriveReport& report);
    void Close();

    // The verdict text in the current language.
    static std::string Summary(const DriveReport& report);

    static void Describe(engine::Fields<ReportPanel>& f);
};

}  // namespace report
