#pragma once
// AdView: where the ad adapter shows its creatives: the full-screen ad (interstitial, rewarded,
// app-open) and the banner strip. It lives on the ad layer's own canvas, above every screen.
//
// Full-screen: the picture, the headline and text of the creative, an "Ad" badge and a countdown
// on unscaled time (the game is paused under it). An interstitial shows its close button when
// the countdown ends. A rewarded ad has its close button from the start, and the countdown says
// how long until the reward: closing before the end reports "not watched". `closed` runs once,
// with whether the countdown had run out. A click on the creative opens its click address
// (http or https only, handed to the desktop's opener as one argument, never through a shell).
//
// `autoClose` closes a full-screen ad the moment its countdown ends: a player who always waits
// for the close button and presses it (the headless sim).

#include <functional>
#include <string>

#include "ads/AdTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/sdk/AdClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace GamePackages::Ads {

class AdView : public engine::Component {
public:
    engine::Ref<engine::GameObject> fullScreenPanel;
    engine::Ref<engine::ui::Image> picture;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> body;
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> clickButton;  ///< the creative itself
    engine::Ref<engine::GameObject> bannerPanel;
    engine::Ref<engine::ui::Image> bannerPicture;
    engine::Ref<engine::ui::Text> bannerTitle;
    engine::Ref<engine::ui::Text> bannerBody;
    engine::Ref<engine::ui::Button> bannerButton;
    bool autoClose = false;
    float durationOverride = -1.0f;  ///< s every full-screen ad counts down; < 0: the creative's own

    using Closed = std::function<void(bool watchedToEnd)>;
    // False when the view cannot show it (no panel); nothing is called then.
    bool ShowFullScreen(const engine::sdk::AdCreative& creative, bool rewarded, Closed closed);
    bool fullScreenShowing() const { return showing_; }
    float remainingSeconds() const { return remaining_; }
    bool closeButtonShown() const;
    // Closes the full-screen ad as its close button does.
    void Close();
    // Opens the shown creative's click address (full-screen or banner); false when there is none
    // or it may not be opened.
    bool Click(bool banner);

    void ShowBanner(const engine::sdk::AdCreative& creative, GameBannerAdPosition position);
    void HideBanner();
    bool bannerShowing() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<AdView>& f);

private:
    void Fill(engine::ui::Image* image, engine::ui::Text* head, engine::ui::Text* text,
              const engine::sdk::AdCreative& creative, std::string& spriteSlot);
    void UpdateCountdown();
    static void SetLabel(engine::ui::Text* label, const std::string& text, bool key);

    bool showing_ = false;
    bool rewarded_ = false;
    float remaining_ = 0;
    float shownFor_ = 0;
    Closed closed_;
    std::string clickUrl_, bannerClickUrl_;
    std::string fullSprite_, bannerSprite_;  // sprites registered for server pictures
    int lastShownSecond_ = -1;
    engine::Subscription closeLink_, clickLink_, bannerLink_;
};

}  // namespace GamePackages::Ads
