/*
 * Exercises the remote configuration and analytics controllers from one screen. Start sets a
 * default value, schedules the colour change and connects the buttons, whose presses then run the
 * logging and printing methods. The controllers are looked up again at each use, so a missing one
 * leads to a warning in the log. The tokens that Start keeps are what OnDestroy needs to
 * disconnect the listeners.
 */
#include "services/FirebaseDemo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/text/RichText.h"
#include "services/AnalyticsController.h"
#include "services/RemoteConfigController.h"
#include "shell/debug/PrintLog.h"

std::optional<glm::vec4> FirebaseDemo::ParseHtmlColor(std::string_view text) {
    // Only the full forms; the rich-text parser also reads short and named colours.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Starts as opaque white, so a component the parser does not write stays 1. "#FF8000" has 7
    // characters and gets this far, while "#F80" has 4 and is turned away above. The length is
    // tested first, so text[0] is not read from empty text.
    glm::vec4 color{1.0f};
    if (!engine::ui::RichText::ParseColor(text, color)) return std::nullopt;
    return color;
}

void FirebaseDemo::LogLevelCompleted() {
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->LogEvent("Level_Completed", {{"level_name", std::string("level1")},
                                                {"level_type", std::string("hard")},
                                                {"level_time", 14.23}});
    else
        PrintLog::Warning("FirebaseDemo: no AnalyticsController to log Level_Completed.");
}

void FirebaseDemo::LogTestCrash() {
    if (AnalyticsController* analytics = AnalyticsController::Instance()) analytics->LogCrash("TEST CRASH");
    else PrintLog::Warning("FirebaseDemo: no AnalyticsController to log the test crash.");
}

void FirebaseDemo::PrintRemoteValue() {
    const RemoteConfigController* remote = RemoteConfigController::Instance();
    // A missing controller and a key without a value both end as nullopt, so they share one
    // warning.
    const std::optional<std::string> value = remote ? remote->FetchValue(printKey) : std::nullopt;
    if (value) PrintLog::Log("Remote value " + printKey + ": " + *value);
    else PrintLog::Warning("Remote value " + printKey + " is not known.");
}

void FirebaseDemo::ApplyRemoteColor() {
    const RemoteConfigController* remote = RemoteConfigController::Instance();
    const std::optional<std::string> text = remote ? remote->FetchValue(kColorKey) : std::nullopt;
    engine::ui::Graphic* target = colorTarget.Get();
    if (!text || !target) {
        // When both are missing the message names the remote value, because text decides the
        // wording.
        PrintLog::Warning(std::string("FirebaseDemo: no ") + (text ? "colour target" : "remote value TestColor") +
                          "; the colour is kept.");
        return;
    }
    if (const std::optional<glm::vec4> color = ParseHtmlColor(*text)) target->color = *color;
    else PrintLog::Warning("FirebaseDemo: \"" + *text + "\" is not an HTML colour; the colour is kept.");
}

engine::Routine FirebaseDemo::ColorLater() {
    // A named awaiter: g++ 12 mishandles some temporaries inside co_await expressions.
    engine::Seconds wait(kColorDelay);
    co_await wait;
    ApplyRemoteColor();
}

void FirebaseDemo::Start() {
    if (RemoteConfigController* remote = RemoteConfigController::Instance())
        remote->SetDefaults(kDefaultKey, RemoteValue{std::string(kDefaultValue)});
    else
        PrintLog::Warning("FirebaseDemo: no RemoteConfigController for the default TestString.");
    // ColorLater reads the value once, so a TestColor that arrives after the delay is not applied
    // until ApplyRemoteColor is called again.
    StartCoroutine(ColorLater());
    // The listeners capture this and must not outlive the component, so their tokens are kept for
    // OnDestroy.
    if (auto* b = levelButton.Get()) level_ = b->onClick.AddListener([this] { LogLevelCompleted(); });
    if (auto* b = crashButton.Get()) crash_ = b->onClick.AddListener([this] { LogTestCrash(); });
    if (auto* b = printButton.Get()) print_ = b->onClick.AddListener([this] { PrintRemoteValue(); });
}

void FirebaseDemo::OnDestroy() {
    // Removes a listener only if the button still exists and was connected. Resetting the token
    // makes a second release do nothing.
    const auto release = [](const engine::Ref<engine::ui::Button>& button, engine::EventToken& token) {
        if (auto* b = button.Get(); b && token != engine::kNoToken) b->onClick.RemoveListener(token);
        token = engine::kNoToken;
    };
    release(levelButton, level_);
    release(crashButton, crash_);
    release(printButton, print_);
}

void FirebaseDemo::Describe(engine::Fields<FirebaseDemo>& f) {
    f("colorTarget", &FirebaseDemo::colorTarget);
    f("levelButton", &FirebaseDemo::levelButton);
    f("crashButton", &FirebaseDemo::crashButton);
    f("printButton", &FirebaseDemo::printButton);
    f("printKey", &FirebaseDemo::printKey);
}

ZEN_COMPONENT(FirebaseDemo);
