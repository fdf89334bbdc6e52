#pragma once
// ButtonSoundPlayer: plays a click sound through the shared sound player each time the button on
// its object is clicked (no pitch change).

#include "shell/util/ListenerBindings.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class ButtonSoundPlayer : public engine::Component {
public:
    engine::audio::AudioClipPtr audioClip;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ButtonSoundPlayer>& f);

private:
    ListenerBindings button_;
};
