/*
 * Shows one full-screen ad and one banner strip and reports how the full-screen ad ended.
 * ShowFullScreen fills the widgets, stores the caller's callback and starts the countdown; Update
 * runs the countdown down, and Close hides the panel and hands the callback whether it had reached
 * zero. The callback is always moved out of the member before it is called, so each one runs at
 * most once, also when a new ad replaces the old or the view is destroyed. Pictures delivered as
 * pixels are registered as sprites under names that the view remembers and removes itself.
 */
#include "ads/AdView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "shell/localization/LocText.h"
#include "shell/localization/LocalizationManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/sdk/HttpAdClient.h"
#include "engine/sdk/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "shell/debug/PrintLog.h"

namespace GamePackages::Ads {

namespace {
// The counter is shared by all views and starts at 1, so every registered picture gets a name of
// its own: ads/creative/1, ads/creative/2 and so on.
int NextSpriteSerial() {
    static int serial = 0;
    return ++serial;
}
}  // namespace

void AdView::Awake() {
    // Both panels stay hidden until ShowFullScreen or ShowBanner turns them on.
    if (engine::GameObject* p = fullScreenPanel.Get()) p->SetActive(false);
    if (engine::GameObject* p = bannerPanel.Get()) p->SetActive(false);
    if (engine::ui::Button* b = closeButton.Get()) closeToken_ = b->onClick.AddListener([this] { Close(); });
    if (engine::ui::Button* b = clickButton.Get()) clickToken_ = b->onClick.AddListener([this] { Click(false); });
    if (engine::ui::Button* b = bannerButton.Get()) bannerToken_ = b->onClick.AddListener([this] { Click(true); });
}

void AdView::OnDestroy() {
    if (engine::ui::Button* b = closeButton.Get()) b->onClick.RemoveListener(closeToken_);
    if (engine::ui::Button* b = clickButton.Get()) b->onClick.RemoveListener(clickToken_);
    if (engine::ui::Button* b = bannerButton.Get()) b->onClick.RemoveListener(bannerToken_);
    for (const std::string& s : {fullSprite_, bannerSprite_})
        if (!s.empty()) engine::ui::SpriteRegistry::Remove(s);
    if (showing_ && closed_) {
        // The ad goes with its view: it was not watched to the end.
        showing_ = false;
        // Moved out and cleared before the call, so nothing the callback sets off can run it a
        // second time.
        auto closed = std::move(closed_);
        closed_ = nullptr;
        closed(false);
    }
}

// An empty text hides the whole label object. On a label with a LocText, key chooses between a
// table lookup and literal text; without one the string is set as it stands, even if it is a key.
void AdView::SetLabel(engine::ui::Text* label, const std::string& text, bool key) {
    if (!label) return;
    label->gameObject().SetActive(!text.empty());
    if (LocText* loc = label->GetComponent<LocText>()) {
        if (key) loc->SetLocalizedText(text);
        else loc->SetTextWithCurrentLanguage(text);
        return;
    }
    label->SetText(text);
}

void AdView::Fill(engine::ui::Image* image, engine::ui::Text* head, engine::ui::Text* text,
                  const engine::sdk::AdCreative& creative, std::string& spriteSlot) {
    // House creatives carry text-table keys; a server's texts are shown as they come.
    const bool house = creative.network == "house";
    SetLabel(head, creative.title, house);
    SetLabel(text, creative.text, house);
    if (!image) return;
    std::string sprite = creative.sprite;
    // A picture with pixels takes the place of the one last registered in the same slot.
    // Full-screen ad and banner pass different slots, so a new banner leaves the open ad's picture
    // alone. Without pixels the creative's own sprite name is used, and an empty name hides the
    // image.
    if (!creative.picture.empty()) {
        if (!spriteSlot.empty()) engine::ui::SpriteRegistry::Remove(spriteSlot);
        spriteSlot = fmt::format("ads/creative/{}", NextSpriteSerial());
        const engine::Image& p = creative.picture;
        // Four bytes for each pixel: 320 by 50 needs 64000. The cast comes first so that the whole
        // product is computed in size_t and not in int.
        std::vector<std::uint8_t> rgba(p.data(), p.data() + static_cast<std::size_t>(p.width()) * p.height() * 4);
        engine::ui::SpriteRegistry::Register(spriteSlot, p.width(), p.height(), std::move(rgba));
        sprite = spriteSlot;
    }
    image->sprite = sprite;
    image->gameObject().SetActive(!sprite.empty());
}

// Everything about the ad is set before the panel is activated and UpdateCountdown is run, so the
// first visible frame already has the right label and close button. Without a panel it returns
// before touching the running ad or the callback.
bool AdView::ShowFullScreen(const engine::sdk::AdCreative& creative, bool rewarded, Closed closed) {
    engine::GameObject* panel = fullScreenPanel.Get();
    if (!panel) return false;
    // An ad that is still open is reported as not watched, even if its countdown had ended, so
    // that its caller gets an answer before the state is overwritten.
    if (showing_ && closed_) {
        auto previous = std::move(closed_);
        closed_ = nullptr;
        previous(false);
    }
    Fill(picture.Get(), title.Get(), body.Get(), creative, fullSprite_);
    clickUrl_ = creative.clickUrl;
    rewarded_ = rewarded;
    // An override of 0 ends the countdown at once, and -1 leaves a creative of 15 s at 15. A
    // negative creative duration counts as 0.
    remaining_ = std::max(0.0f, durationOverride >= 0.0f ? durationOverride : creative.durationSeconds);
    shownFor_ = 0;
    // No countdown value equals -1, so the first UpdateCountdown writes the label even for an ad
    // of zero length.
    lastShownSecond_ = -1;
    closed_ = std::move(closed);
    showing_ = true;
    panel->SetActive(true);
    UpdateCountdown();
    return true;
}

bool AdView::closeButtonShown() const {
    const engine::ui::Button* b = closeButton.Get();
    return showing_ && b && b->gameObject().activeSelf();
}

void AdView::UpdateCountdown() {
    const bool done = remaining_ <= 0.0f;
    if (engine::ui::Button* b = closeButton.Get()) b->gameObject().SetActive(rewarded_ || done);
    engine::ui::Text* label = countdown.Get();
    if (!label) return;
    // Rounding up keeps the number at 1 or more while any time is left: 4.2 shows 5, 0.1 shows 1.
    // It reaches 0 exactly when done becomes true, so the early return below cannot skip the
    // change to the final text.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == lastShownSecond_) return;
    lastShownSecond_ = seconds;
    std::string key;
    if (rewarded_) key = done ? "Reward earned" : "Reward in {{seconds}} s";
    else key = done ? "" : "Close in {{seconds}} s";
    label->gameObject().SetActive(!key.empty());
    if (key.empty()) return;
    // The number goes into the translated line here (the label's own placeholders pad values
    // with spaces, which a right-aligned line cannot take).
    LocalizationManager* tables = LocalizationManager::GetInsatance();
    std::string line = tables ? tables->GetCurrentLanguageText(key) : key;
    // The placeholder is 11 characters long. A translation without it is shown unchanged.
    if (auto at = line.find("{{seconds}}"); at != std::string::npos) line.replace(at, 11, std::to_string(seconds));
    if (LocText* loc = label->GetComponent<LocText>()) loc->SetTextWithCurrentLanguage(line);
    else label->SetText(line);
}

void AdView::Update() {
    if (!showing_) return;
    const float dt = engine::Time::unscaledDeltaTime();
    shownFor_ += dt;
    // Clamped at zero, since the tests for the end and for "watched" compare with zero and the
    // label must not count below it.
    if (remaining_ > 0.0f) remaining_ = std::max(0.0f, remaining_ - dt);
    UpdateCountdown();
    // Comes after UpdateCountdown, so the close button and final label are set before the ad
    // closes itself.
    if (autoClose && remaining_ <= 0.0f) Close();
}

// showing_ drops first, which turns a second call into a no-op. The callback comes last, when the
// panel is hidden and the members are settled, so it may start the next ad from inside.
void AdView::Close() {
    if (!showing_) return;
    showing_ = false;
    if (engine::GameObject* panel = fullScreenPanel.Get()) panel->SetActive(false);
    const bool watched = remaining_ <= 0.0f;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    if (closed) closed(watched);
}

bool AdView::Click(bool banner) {
    const std::string& url = banner ? bannerClickUrl_ : clickUrl_;
    if (url.empty()) return false;
    std::string error;
    // An address that fails the first test is never handed to the opener. error is still empty
    // then, which is why the message below has a text of its own for that case.
    if (!engine::sdk::HttpAdClient::IsClickableUrl(url) || !engine::sdk::UrlOpener::Open(url, error, /*allowHttp=*/true)) {
        PrintLog::Warning("The ad's address was not opened: " + (error.empty() ? std::string("not an http(s) address") : error));
        return false;
    }
    return true;
}

void AdView::ShowBanner(const engine::sdk::AdCreative& creative, GameBannerAdPosition position) {
    engine::GameObject* panel = bannerPanel.Get();
    if (!panel) return;
    Fill(bannerPicture.Get(), bannerTitle.Get(), bannerBody.Get(), creative, bannerSprite_);
    bannerClickUrl_ = creative.clickUrl;
    // The strip keeps its size; the position picks its anchor (middle rows go to the top, as on phones).
    glm::vec2 anchor{0.5f, 1.0f};
    // Top, Middleright and Middleleft have no case and keep the top-centre anchor.
    switch (position) {
        case GameBannerAdPosition::Topright: anchor = {1.0f, 1.0f}; break;
        case GameBannerAdPosition::Topleft: anchor = {0.0f, 1.0f}; break;
        case GameBannerAdPosition::Middlecenter: anchor = {0.5f, 0.5f}; break;
        case GameBannerAdPosition::Bottom: anchor = {0.5f, 0.0f}; break;
        case GameBannerAdPosition::Bottomright: anchor = {1.0f, 0.0f}; break;
        case GameBannerAdPosition::Bottomleft: anchor = {0.0f, 0.0f}; break;
        default: break;
    }
    if (auto* rect = panel->GetComponent<engine::ui::RectTransform>()) {
        rect->SetAnchors(anchor, anchor);
        // With the pivot on the same point as the anchor and no offset, the strip lies flush
        // inside the canvas: for {1, 0} its lower right corner sits in the lower right corner of
        // the parent.
        rect->SetPivot(anchor);
        rect->SetAnchoredPosition({0, 0});
    }
    panel->SetActive(true);
}

void AdView::HideBanner() {
    if (engine::GameObject* panel = bannerPanel.Get()) panel->SetActive(false);
}

bool AdView::bannerShowing() const {
    const engine::GameObject* panel = bannerPanel.Get();
    return panel && panel->activeSelf();
}

// The strings are the field names under which reflection knows the members. durationOverride is
// not among them, so it is set from code.
void AdView::Describe(engine::Fields<AdView>& f) {
    f("fullScreenPanel", &AdView::fullScreenPanel);
    f("picture", &AdView::picture);
    f("title", &AdView::title);
    f("body", &AdView::body);
    f("countdown", &AdView::countdown);
    f("closeButton", &AdView::closeButton);
    f("clickButton", &AdView::clickButton);
    f("bannerPanel", &AdView::bannerPanel);
    f("bannerPicture", &AdView::bannerPicture);
    f("bannerTitle", &AdView::bannerTitle);
    f("bannerBody", &AdView::bannerBody);
    f("bannerButton", &AdView::bannerButton);
    f("autoClose", &AdView::autoClose);
}

ZEN_COMPONENT(AdView);

}  // namespace GamePackages::Ads
