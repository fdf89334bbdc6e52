/*
 * Switches one star between earned and unearned, with an optional pop and sound. Both directions
 * first end any running tween, so quick switching leaves no old animation at work.
 */
#include "progression/StarUI.h"

#include "shell/audio/SoundManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Script::LicenseLevel {

void StarUI::EnableStar(bool on) {
    if (engine::ui::Image* image = starImage.Get()) {
        image->color = on ? glm::vec4(1, 1, 1, 1) : glm::vec4(0, 0, 0, 1);
        image->sprite = starSprite;
    }
    if (on) {
        Pop();
        if (starSound) SoundManager::PlaySoundCLip(starSound);
    } else {
        // Killed before the scale is reset, or the tween would go on changing it.
        engine::tween::Tweens::Kill(gameObject());
        transform().SetLocalScale(glm::vec3(1.0f));
    }
    if (on && onStarEnabled) onStarEnabled();
}

void StarUI::Pop() {
    engine::tween::Tweens::Kill(gameObject());
    // A pop cut short leaves an in-between size, so the scale returns to 1 even when no new pop
    // follows.
    transform().SetLocalScale(glm::vec3(1.0f));
    if (popTime <= 0.0f || popScale == 1.0f || !gameObject().activeInHierarchy()) return;
    // With popScale 1.5 the star jumps to 1.5 and eases back to 1.
    transform().SetLocalScale(glm::vec3(popScale));
    engine::tween::Tweens::Scale(transform(), 1.0f, popTime)
        .SetEase(engine::tween::Ease::OutBack)
        .SetUpdate(true);
}

void StarUI::Describe(engine::Fields<StarUI>& f) {
    f("starImage", &StarUI::starImage);
    f("starSprite", &StarUI::starSprite);
    f("popScale", &StarUI::popScale);
    f("popTime", &StarUI::popTime);
    f("starSound", &StarUI::starSound);
}

ZEN_COMPONENT(StarUI);

}  // namespace Script::LicenseLevel
