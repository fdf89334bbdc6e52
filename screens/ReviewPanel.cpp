/*
 * Runs the star picker: a click on a star sets rating_, ShowStars recolours the row to match, and
 * the rate button acts on the result. rating_ is the one state all steps share, and 0 means
 * nothing is picked yet, which keeps the rate button disabled.
 */
#include "screens/ReviewPanel.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/UrlOpener.h"

void ReviewPanel::Start() {
    for (std::size_t i = 0; i < starButtons.size(); ++i)
        if (engine::ui::Button* b = starButtons[i].Get()) {
            // Copied into the handler, so each button keeps its own number: index 0 gives 1 star,
            // index 4 gives 5. Empty slots are skipped without shifting the others.
            const int stars = static_cast<int>(i) + 1;
            bindings_ += b->onClick.Subscribe([this, stars] { SetRating(stars); });
        }
    if (engine::ui::Button* b = rateButton.Get()) bindings_ += b->onClick.Subscribe([this] { Rate(); });
    if (engine::ui::Button* b = laterButton.Get()) bindings_ += b->onClick.Subscribe([this] { Later(); });
    ShowStars();
}

// Each enabling starts again with no star picked.
void ReviewPanel::OnEnable() {
    rating_ = 0;
    ShowStars();
}

void ReviewPanel::OnDestroy() { bindings_.Clear(); }

void ReviewPanel::SetRating(int stars) {
    rating_ = std::clamp(stars, 0, 5);
    ShowStars();
    if (engine::ui::Button* b = rateButton.Get()) b->SetInteractable(rating_ > 0);
}

// A rating of 3 lights indexes 0, 1 and 2. Buttons without an Image on their own object keep their
// look.
void ReviewPanel::ShowStars() {
    for (std::size_t i = 0; i < starButtons.size(); ++i)
        if (engine::ui::Button* b = starButtons[i].Get())
            if (auto* img = b->GetComponent<engine::ui::Image>())
                img->color = static_cast<int>(i) < rating_ ? litColor : unlitColor;
    if (engine::ui::Button* b = rateButton.Get()) b->SetInteractable(rating_ > 0);
}

void ReviewPanel::Hide() {
    engine::GameObject* v = view ? view.Get() : &gameObject();
    v->SetActive(false);
}

std::string ReviewPanel::Rate() {
    // Closing comes first, so the view goes away whatever the rating or the outcome of opening the
    // page; rating_ is still intact afterwards, as hiding does not reset it.
    Hide();
    if (rating_ < kOpensPageFrom) {
        engine::Log::Info("Rated {} stars; thank you", rating_);
        return {};
    }
    const std::string& url = androidStoreUrl;  // the desktop takes the same page as Android
    std::string error;
    // A failed opening is logged and gives the same empty result as a low rating.
    if (!engine::sdk::UrlOpener::Open(url, error)) {
        engine::Log::Error("ReviewPanel: the game's page was not opened: {}", error);
        return {};
    }
    return url;
}

void ReviewPanel::Later() { Hide(); }

void ReviewPanel::Describe(engine::Fields<ReviewPanel>& f) {
    f("view", &ReviewPanel::view);
    f("androidStoreUrl", &ReviewPanel::androidStoreUrl);
    f("iosStoreUrl", &ReviewPanel::iosStoreUrl);
    f("starButtons", &ReviewPanel::starButtons);
    f("rateButton", &ReviewPanel::rateButton);
    f("laterButton", &ReviewPanel::laterButton);
    f("litColor", &ReviewPanel::litColor);
    f("unlitColor", &ReviewPanel::unlitColor);
}

ZEN_COMPONENT(ReviewPanel);
