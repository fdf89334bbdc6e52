/*
 * Connects the click event of the button on the same object to the shared sound player, and does
 * nothing when there is no button.
 */
#include "shell/audio/ButtonSoundPlayer.h"

#include "shell/audio/SoundManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"

void ButtonSoundPlayer::Start() {
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) return;
    button_.Add(*button, button->onClick, [this] {
        // Tested at each click, so a clip set after Start is played too.
        if (audioClip) SoundManager::PlaySoundCLip(audioClip, false);
    });
}

void ButtonSoundPlayer::OnDestroy() {
    button_.Release();
}

void ButtonSoundPlayer::Describe(engine::Fields<ButtonSoundPlayer>& f) {
    f("audioClip", &ButtonSoundPlayer::audioClip);
}

ZEN_COMPONENT(ButtonSoundPlayer);
