#pragma once
// LevelCardReport: the level card's small "last report" button. It shows only while the card's
// level has a stored report, and a press opens that report on the scene's ReportPanel.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::ui {
class Button;
}
namespace Script::LicenseLevel {
class LevelSelectionUI;
}

namespace report {

class LevelCardReport : public engine::Component {
public:
    engine::Ref<Script::LicenseLevel::LevelSelectionUI> card;  ///< the card; the parent's when not set
    engine::Ref<engine::ui::Button> button;                    ///< the Button on this object when not set

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Shows the button when the card's level has a stored report.
    void Refresh();
    // Opens the stored report; false (logged) when there is none or no panel to show it on.
    bool Open();

    static void Describe(engine::Fields<LevelCardReport>& f);

private:
    engine::Subscription click_;
    bool started_ = false;
};

}  // namespace report
