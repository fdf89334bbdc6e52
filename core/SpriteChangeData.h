#pragma once
// SpriteChangeData: an on/off button of the settings screen and the icon that shows its state.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

struct SpriteChangeData {
    engine::Ref<engine::ui::Button> toggleButton;
    engine::Ref<engine::ui::Image> myImage;
    std::string onSprite;   // sprite id shown while on
    std::string offSprite;  // sprite id shown while off

    // Shows onSprite when `on`, else offSprite.
    void UpdateData(bool on) const {
        if (engine::ui::Image* image = myImage.Get()) image->sprite = on ? onSprite : offSprite;
    }

    static void Describe(engine::Fields<SpriteChangeData>& f);
};
