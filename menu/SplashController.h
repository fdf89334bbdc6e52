#pragma once
// SplashController: the splash screen's copyright line and bar. On its first frame it asks for 60
// frames per second, writes "© <year> <CompanyName>" (the current year) and empties the bar;
// every frame the bar fills with the elapsed time (full after one second) until more than two
// seconds have passed. Then it raises onSplashAnimationComplete (the splash scene goes on to the
// main menu from there) and disables itself.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SplashController : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr float kBarSeconds = 1.0f;
    static constexpr float kSplashSeconds = 2.0f;

    std::string CompanyName;
    engine::Ref<engine::ui::Text> CopyrightTextField;
    engine::Ref<engine::ui::Image> LoadingBar;  // a filled image
    engine::SerializedEvent<> onSplashAnimationComplete;

    float elapsed() const { return elapsed_; }

    // "© <year> <company>".
    static std::string CopyrightText(int year, const std::string& company);
    // The current year of the local calendar.
    static int CurrentYear();

    void Start() override;
    void Update() override;

    static void Describe(engine::Fields<SplashController>& f);

private:
    void SetBar(float fill);

    float elapsed_ = 0.0f;
};
