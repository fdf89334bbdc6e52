#pragma once
// AudioSource: plays clips from a scene object.
//
// The source's state is the truth, not the sound device: playing, paused, the position in the
// clip and the end of a non-looping clip are kept here and advanced by the AudioSystem with the
// frame's unscaled time × pitch. The device (when there is one) only follows. So the game, the
// headless simulator and the tests see the same behaviour with a sound card, a silent device or
// no device at all, and a simulator that runs faster than real time stays deterministic.
//
// Behaviour:
//   Play()        from stopped: starts at time() (0 unless set); from paused: resumes; while
//                 playing: restarts from 0. A source that is not active and enabled cannot play
//                 (logged). Assigning another `clip` while playing stops the old clip.
//   Stop()        stops the clip and every one-shot; time() returns to 0.
//   Pause()/UnPause()  hold and resume everything this source plays.
//   PlayOneShot() plays a clip once on top of the main clip (not looping, no effect on time()).
//   isPlaying()   true while the clip or a one-shot plays and the source is not paused.
//   A non-looping clip that reaches its end stops by itself (isPlaying() turns false, time() 0);
//   a looping one wraps around.
//   Disabling the component or its object stops it; enabling it again plays the clip when
//   playOnAwake is set (as on first activation).

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

namespace engine::audio {

// One sound being played by a source; the device maps `id` to a hardware voice.
struct AudioVoice {
    std::uint64_t id = 0;  // new for every start, so the device restarts its voice
    AudioClipPtr clip;
    double time = 0;  // seconds into the clip
    float volumeScale = 1.f;
    bool loop = false;
    bool seekPending = false;  // time was set by code: the device must move its voice there
};

class AudioSource : public Component {
public:
    static constexpr float kMaxPitch = 3.f;

    // Authored fields.
    AudioClipPtr clip;
    float volume = 1.f;  // 0..1
    float pitch = 1.f;   // playback-rate multiplier, 0..kMaxPitch (0 holds the sound)
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    // 0: heard at the listener whatever the distance (menus, music); 1: placed at this object in
    // the 3D scene and attenuated between minDistance and maxDistance (metres).
    float spatialBlend = 0.f;
    float minDistance = 1.f;
    float maxDistance = 500.f;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.f);

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip (0 when stopped and not set).
    float time() const { return static_cast<float>(main_.time); }
    // Moves the play position; clamped into the clip.
    void SetTime(float seconds);

    // Clamped values as the device uses them.
    float EffectiveVolume() const;
    float EffectivePitch() const;

    // ---- for the AudioSystem ------------------------------------------------------------
    // Advances every voice by `seconds` of unscaled time × pitch; ends non-looping clips.
    void Advance(float seconds);
    // The main voice when it plays (or is paused), else nullptr.
    const AudioVoice* mainVoice() const { return MainActive() ? &main_ : nullptr; }
    const std::vector<AudioVoice>& oneShots() const { return oneShots_; }
    // Called after the device has applied a seek.
    void ClearSeeks();
    // Sources that are active and enabled, in the order they became so.
    static const std::vector<AudioSource*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

    static void Describe(Fields<AudioSource>& f);

private:
    bool MainActive() const { return mainPlaying_ && main_.clip && main_.clip == clip; }
    void StartMain(double at);
    void DropReplacedClip();
    void Unregister();

    AudioVoice main_;
    bool mainPlaying_ = false;
    bool paused_ = false;
    std::vector<AudioVoice> oneShots_;
};

}  // namespace engine::audio
