#pragma once
// StarUI: one star of a star row: white when earned, black when not, always with its sprite.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"

namespace Script::LicenseLevel {

class StarUI : public engine::Component {
public:
    engine::Ref<engine::ui::Image> starImage;
    std::string starSprite;
    // Runs when the star is turned on (a sound, a little animation), when set.
    std::function<void()> onStarEnabled;

    void EnableStar(bool on);

    static void Describe(engine::Fields<StarUI>& f);
};

}  // namespace Script::LicenseLevel
