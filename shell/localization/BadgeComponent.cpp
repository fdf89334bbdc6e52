/*
 * Swaps a picture with the interface language. Awake finds the Image, subscribes, then applies the
 * current language once by hand because subscribing only adds a listener; later changes reach the
 * same Apply until OnDestroy releases the subscription.
 */
#include "shell/localization/BadgeComponent.h"

#include "shell/localization/LanguageManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

void BadgeComponent::Awake() {
    if (!badge) badge = GetComponent<engine::ui::Image>();
    languageChanged_.Subscribe([this](ELanguage language) { Apply(language); });
    Apply(LanguageManager::CurrentOrStored());
}

void BadgeComponent::OnDestroy() {
    languageChanged_.Release();
}

void BadgeComponent::Apply(ELanguage language) {
    engine::ui::Image* image = badge.Get();
    if (!image) {
        engine::Log::Warning("BadgeComponent on '{}' has no Image", name());
        return;
    }
    // Every language other than Hindi gets the English sprite.
    image->sprite = language == ELanguage::Hindi ? hindiSprite : englishSprite;
}

void BadgeComponent::Describe(engine::Fields<BadgeComponent>& f) {
    f("badge", &BadgeComponent::badge);
    f("englishSprite", &BadgeComponent::englishSprite);
    f("hindiSprite", &BadgeComponent::hindiSprite);
}

ZEN_COMPONENT(BadgeComponent);
