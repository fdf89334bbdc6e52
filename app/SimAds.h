#pragma once
// The ad layer of a level opened without the menus (`zentaro sim --state/--level`, `zentaro play
// --state/--level`): the game's own ad prefab (ads/Ads), started at once.
//
// Headless, the sim's player watches every full-screen ad for --ad-seconds (default 0, so a
// script's timing barely moves: the rewarded continue still loads, shows, pays on the next frame
// and skips the next interstitial) and closes it when its close button shows; the ad controller's
// clock is the run's own, so runs repeat exactly. `--ads none|house|URL` picks the network.
#include <string>

namespace engine {
class World;
}

// Installs the ad settings of the settings file, with `--ads` (when given) choosing the network.
// False (the reason on stderr) for an --ads value that is none of "none", "house" or an
// http(s) address.
bool InstallAdSettings(engine::World& world, const std::string& servicesFile, const std::string& adsOption);
