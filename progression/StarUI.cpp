#include "progression/StarUI.h"

#include "engine/core/ComponentRegistry.h"

namespace Script::LicenseLevel {

void StarUI::EnableStar(bool on) {
    if (engine::ui::Image* image = starImage.Get()) {
        image->color = on ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 1);
        image->sprite = starSprite;
    }
    if (on && onStarEnabled) onStarEnabled();
}

void StarUI::Describe(engine::Fields<StarUI>& f) {
    f("starImage", &StarUI::starImage);
    f("starSprite", &StarUI::starSprite);
}

ZEN_COMPONENT(StarUI);

}  // namespace Script::LicenseLevel
