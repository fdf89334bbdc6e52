#pragma once
// LevelTimerText: the level clock on the driving screen: the seconds the level clock
// (StarSystemHandler) has run, as minutes and two-digit seconds ("0:07", "12:40"), updated every
// frame while the clock runs. When the clock stops (the course is completed) the label keeps the
// last time it showed, rather than the finishing time less the allowance that the clock then
// holds; the result screen shows that one.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"
#include "progression/StarSystemHandler.h"

namespace Script::LicenseLevel {

class LevelTimerText : public engine::Component {
public:
    // The level clock; the scene's one when not set.
    engine::Ref<StarSystemHandler> clock;
    // The label; the Text on this object when not set.
    engine::Ref<engine::ui::Text> label;

    // "m:ss" of whole seconds (negative and non-finite times show as 0:00).
    static std::string Format(float seconds);

    void Start() override;
    void Update() override;

    static void Describe(engine::Fields<LevelTimerText>& f);

private:
    void Show(float seconds);

    int shownSeconds_ = -1;
};

}  // namespace Script::LicenseLevel
