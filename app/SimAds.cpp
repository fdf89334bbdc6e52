/*
 * Builds the ad layer a level run needs, counts what it shows and puts those counts in the report.
 * The runner reaches this code through an extension registered at static initialization: its
 * prepare hook makes the ad objects, subscribes the counters and then starts the controller, and
 * its report hook reads the counters back. InstallAdSettings is a separate entry point that turns
 * the --ads value into the settings stored in the world. The two sides share no variable here.
 */
#include "app/SimAds.h"

#include <chrono>
#include <iostream>

#include "ads/AdSettings.h"
#include "ads/AdView.h"
#include "ads/AdsController.h"
#include "ads/GoogleAdsController.h"
#include "app/SimOptions.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
using GamePackages::Ads::AdSettings;
using GamePackages::Ads::AdSource;
using GamePackages::Ads::AdsController;

// Prepare resets these only when it builds the ad layer. A later level in the same world finds the
// layer already there, so the counts run on.
struct RunCounts {
    int rewardedShown = 0, rewardedWatched = 0, interstitialsShown = 0;
    engine::Subscription watched, opened;  // on this run's world's ad events
};
// The event callbacks reach the counters through this function instead of capturing a reference,
// so they hold nothing that belongs to one call of Prepare.
RunCounts& Counts() {
    static RunCounts c;
    return c;
}

bool Prepare(engine::World& world, const SimOptions& opt, std::string&, std::string& error) {
    if (opt.state.empty() || opt.list) return true;  // only level runs have the ad layer
    // In an --all run the layer built for the first level is still here, and stopping now avoids a
    // second controller and doubled counters.
    if (world.FindObjectOfType<AdsController>(true)) return true;
    engine::GameObject* root = engine::Content::Instantiate("ads/Ads");
    if (!root) {
        error = "the ad layer (content/prefabs/ads/Ads.json) could not be built";
        return false;
    }
    // Prepare runs before the level's scene is loaded in Single mode, which would otherwise unload
    // the new root along with the previous scene.
    world.DontDestroyOnLoad(root);
    auto* controller = root->GetComponent<AdsController>();
    auto* view = root->GetComponent<GamePackages::Ads::AdView>();
    if (!controller || !view) {
        error = "the ad layer has no AdsController or AdView";
        return false;
    }
    if (opt.headless) {
        controller->initialWaitSeconds = 0;
        controller->adapterWaitSeconds = 0;
        view->autoClose = true;
        view->durationOverride = static_cast<float>(opt.adSeconds);
        // The gap between interstitials runs on the run's clock.
        engine::World* w = &world;
        // The clock keeps a bare pointer to the world, so the world must outlive each call of it.
        // An unscaled time of 2.5 s reads as 2.5 s after the clock's epoch.
        AdsController::SetClock([w] {
            return std::chrono::system_clock::time_point() +
                   std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(w->unscaledTime()));
        });
    }
    RunCounts& c = Counts();
    c = RunCounts{};
    c.watched = AdsController::OnRewardAdsViewedSuccessfully().Subscribe([](bool w) {
        if (w) ++Counts().rewardedWatched;
    });
    c.opened = AdsController::OnInterstitialAdOpened().Subscribe([] { ++Counts().interstitialsShown; });
    for (auto& ref : controller->adapters)
        if (auto* a = ref.Get()) a->OnRewardAdOpened.Add([] { ++Counts().rewardedShown; });
    // No menus: the player is past the splash, so the controller starts now.
    controller->Init();
    return true;
}

void Report(engine::World& world, nlohmann::ordered_json& report) {
    const AdsController* controller = world.FindObjectOfType<AdsController>(true);
    if (!controller) return;
    std::string network = "none";
    // The cast gives null for an empty reference as well as for another adapter type, so both are
    // passed over. With several matching adapters the last one names the network.
    for (const auto& ref : controller->adapters)
        if (const auto* a = dynamic_cast<const GamePackages::Ads::GoogleAdsController*>(ref.Get())) network = a->ClientKind();
    const RunCounts& c = Counts();
    report["ads"] = {{"network", network},
                     {"rewardedShown", c.rewardedShown},
                     {"rewardedWatched", c.rewardedWatched},
                     {"interstitialsShown", c.interstitialsShown}};
}

// The constant exists so that its initializer runs, which registers the extension before any run
// asks for the list.
const bool registered = [] {
    SimExtension ext;
    ext.name = "ads";
    ext.prepare = Prepare;
    ext.report = Report;
    RegisterSimExtension(std::move(ext));
    return true;
}();
}  // namespace

bool InstallAdSettings(engine::World& world, const std::string& servicesFile, const std::string& adsOption) {
    std::string message;
    AdSettings settings = AdSettings::Load(servicesFile, message);
    // A message from loading is a warning only; the run goes on with the settings that came back.
    if (!message.empty()) engine::Log::Warning("{}", message);
    if (adsOption == "none") {
        settings.source = AdSource::None;
    } else if (adsOption == "house") {
        settings.source = AdSource::House;
    } else if (!adsOption.empty()) {
        std::string error;
        // The address goes through the settings parser so that the option and the settings file
        // obey the same rules. dump() adds the quotes and escapes the text, so a quote character
        // in the option stays part of the address.
        auto parsed = AdSettings::Parse("{\"ads\": {\"url\": " + nlohmann::json(adsOption).dump() + "}}", error);
        if (!parsed || parsed->adServerUrl.empty()) {
            std::cerr << "zentaro sim: --ads takes none, house or an http:// or https:// address, not '" << adsOption << "'\n";
            return false;
        }
        settings.source = AdSource::Server;
        settings.adServerUrl = parsed->adServerUrl;
        // Naming the server on the command line is the operator's consent for this run.
        settings.serverNeedsStoredConsent = false;
        // A server needs ad units: the settings' ones, else the sim's own names.
        for (GamePackages::Ads::AdIdData* ids : {&settings.testAdUnits, &settings.liveAdUnits}) {
            // An id that is already set is kept. An empty RewardId becomes "zentaro-sim-rewarded",
            // in the test and the live set alike.
            auto fill = [](std::string& id, const char* name) {
                if (id.empty()) id = std::string("zentaro-sim-") + name;
            };
            fill(ids->IntrestitialId, "interstitial");
            fill(ids->BannerId, "banner");
            fill(ids->RewardId, "rewarded");
            fill(ids->AppOpenId, "app-open");
            fill(ids->IntrestitialVideoId, "interstitial-video");
        }
    }
    AdSettings::Install(world, std::move(settings));
    return true;
}
