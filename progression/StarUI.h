#pragma once
// StarUI: one star of a star row: white when earned, black when not, always with its sprite.
//
// A star that comes on pops: it starts at popScale and settles to its own size over popTime
// seconds of real time (so it also plays on a paused screen), and plays starSound through the
// shared sound player (silent while sound is off). Turning it off puts it back at its size at once.

#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Image.h"

namespace Script::LicenseLevel {

class StarUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> starImage;
    std::string starSprite;
    // Runs when the star is turned on (a sound, a little animation), when set.
    std::function<void()> onStarEnabled;
    // Size a star comes on at, relative to its own (1: no pop).
    float popScale = 1.0f;
    // Seconds of real time the pop takes (0: none).
    float popTime = 0.0f;
    engine::audio::AudioClipPtr starSound;

    void EnableStar(bool on);

    static void Describe(engine::Fields<StarUI>& f);

private:
    void Pop();
};

}  // namespace Script::LicenseLevel
