/*
 * Reads the house-ad list from the content folder once at start, picks the creative whose id
 * matches and hands it straight to the ad view, with no ad controller in between.
 */
#include "ads/AdsPreview.h"

#include <fstream>
#include <sstream>

#include "ads/AdView.h"
#include "shell/localization/LanguageManager.h"
#include "engine/core/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/sdk/HouseAdClient.h"
#include "shell/debug/PrintLog.h"

namespace GamePackages::Ads {

void AdsPreview::Start() {
    if (language >= 0)
        if (LanguageManager* m = LanguageManager::Instance()) m->ChangeLanguage(static_cast<ELanguage>(language));
    AdView* v = view.Get();
    std::ifstream in(engine::AssetDatabase::ContentRoot() + "/ads/HouseAds.json");
    std::ostringstream text;
    // A file that can't be opened leaves the text empty, so the outcome then rests on Parse.
    text << in.rdbuf();
    std::vector<engine::sdk::HouseAdClient::Entry> entries;
    std::string error;
    // Without a view, Parse is not run and the error string stays empty, which is why the message
    // below is chosen by the view.
    if (!v || !engine::sdk::HouseAdClient::Parse(text.str(), entries, error)) {
        PrintLog::Error("AdsPreview: " + (v ? error : std::string("no AdView")));
        return;
    }
    for (const auto& e : entries) {
        if (e.creative.id != creativeId) continue;
        // The first entry with the id wins. Any format other than "banner" goes full screen, and
        // only "rewarded" turns the second argument on.
        if (format == "banner") v->ShowBanner(e.creative, GameBannerAdPosition::Top);
        else v->ShowFullScreen(e.creative, format == "rewarded", nullptr);
        return;
    }
    PrintLog::Error("AdsPreview: no house creative '" + creativeId + "'");
}

void AdsPreview::Describe(engine::Fields<AdsPreview>& f) {
    f("view", &AdsPreview::view);
    f("format", &AdsPreview::format);
    f("creativeId", &AdsPreview::creativeId);
    f("language", &AdsPreview::language);
}

ZEN_COMPONENT(AdsPreview);

}  // namespace GamePackages::Ads
