#pragma once
// FirebaseDemo: the test screen of the online services. On its first frame it sets the in-app
// remote default "TestString" and, 0.1 s later, colours colorTarget from the remote value
// "TestColor" (HTML colour text). Its buttons log the "Level_Completed" event, add "TEST CRASH"
// to the crash log, and log the remote value of printKey.

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class FirebaseDemo : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> colorTarget;  ///< the graphic "TestColor" colours
    engine::Ref<engine::ui::Button> levelButton;   ///< logs "Level_Completed"
    engine::Ref<engine::ui::Button> crashButton;   ///< adds "TEST CRASH" to the crash log
    engine::Ref<engine::ui::Button> printButton;   ///< logs the remote value of printKey
    std::string printKey = "TestString";

    static constexpr const char* kDefaultKey = "TestString";
    static constexpr const char* kDefaultValue = "This is a test string";
    static constexpr const char* kColorKey = "TestColor";
    static constexpr double kColorDelay = 0.1;

    // "#RRGGBB" or "#RRGGBBAA" (hex digits of either case); nothing for any other text.
    static std::optional<glm::vec4> ParseHtmlColor(std::string_view text);

    void LogLevelCompleted();
    void LogTestCrash();
    void PrintRemoteValue();
    // Colours colorTarget from "TestColor"; a missing or unreadable value keeps the colour.
    void ApplyRemoteColor();

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<FirebaseDemo>& f);

private:
    engine::Routine ColorLater();

    engine::Subscription level_, crash_, print_;
};
