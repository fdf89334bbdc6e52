#pragma once
// AudioListener: the ears of the scene (normally on the active camera). Spatial sources are heard
// relative to its position and facing. There should be one; with several enabled, the first one
// enabled is used and the others are reported once.
//
// The master volume and the global pause apply to every source, as the game's settings and pause
// screens expect.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::audio {

class AudioListener : public Component {
public:
    // Master volume, 0..1 (values outside are clamped).
    static float volume();
    static void SetVolume(float v);
    // While paused no source advances and the device holds every voice.
    static bool pause();
    static void SetPause(bool paused);

    // The listener in use, or nullptr when none is enabled.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
    ~AudioListener() override;

    static void Describe(Fields<AudioListener>& /*f*/) {}
};

}  // namespace engine::audio
