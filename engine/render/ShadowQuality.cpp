/*
 * Maps the shadow setting between its stored name, its place in the button's cycle, and the map
 * size, reach and flags that go with it. The functions share no state, and the result depends on
 * the arguments alone.
 */
#include "engine/render/ShadowQuality.h"

namespace engine {

const char* ShadowQualityName(ShadowQuality q) {
    switch (q) {
        case ShadowQuality::Low: return "low";
        case ShadowQuality::High: return "high";
        case ShadowQuality::Off:
        default: return "off";
    }
}

std::optional<ShadowQuality> ParseShadowQuality(std::string_view name) {
    if (name == "off") return ShadowQuality::Off;
    if (name == "low") return ShadowQuality::Low;
    if (name == "high") return ShadowQuality::High;
    return std::nullopt;
}

ShadowQuality ShadowQualityFromSetting(std::string_view stored, bool softwareRenderer) {
    // A stored "off" is a real choice and wins here; only a text that does not parse, such as
    // "High", reaches the renderer's default.
    if (const auto q = ParseShadowQuality(stored)) return *q;
    return softwareRenderer ? ShadowQuality::Low : ShadowQuality::High;
}

ShadowQuality NextShadowQuality(ShadowQuality q) {
    switch (q) {
        case ShadowQuality::Off: return ShadowQuality::Low;
        case ShadowQuality::Low: return ShadowQuality::High;
        case ShadowQuality::High:
        default: return ShadowQuality::Off;
    }
}

ShadowSettings SettingsFor(ShadowQuality q) {
    switch (q) {
        case ShadowQuality::Low: return {512, 35.0f, false, false};
        case ShadowQuality::High: return {2048, 70.0f, true, true};
        // Every field keeps its default, so mapSize is 0.
        case ShadowQuality::Off:
        default: return {};
    }
}

}  // namespace engine
