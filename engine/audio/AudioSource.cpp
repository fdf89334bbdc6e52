/*
 * Tracks what a source is playing in game time: one main voice taken from its clip, plus any
 * number of overlapping one-shots. Play and PlayOneShot only set up voice state; Advance moves the
 * positions on and ends voices that run past their clip. One pause flag holds the main voice and
 * the one-shots together. Enabled sources sit in a shared list, which they leave when disabled or
 * destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Shared by all sources, so no two voices have the same id.
std::uint64_t g_nextVoiceId = 1;

std::vector<AudioSource*>& EnabledList() {
    static std::vector<AudioSource*> list;
    return list;
}

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

}  // namespace

const std::vector<AudioSource*>& AudioSource::Enabled() {
    return EnabledList();
}

void AudioSource::Describe(Fields<AudioSource>& f) {
    f("clip", &AudioSource::clip);
    f("volume", &AudioSource::volume);
    f("pitch", &AudioSource::pitch);
    f("loop", &AudioSource::loop);
    f("playOnAwake", &AudioSource::playOnAwake);
    f("mute", &AudioSource::mute);
    f("spatialBlend", &AudioSource::spatialBlend);
    f("minDistance", &AudioSource::minDistance);
    f("maxDistance", &AudioSource::maxDistance);
}

AudioSource::~AudioSource() {
    Unregister();
}

void AudioSource::Unregister() {
    std::erase(EnabledList(), this);
}

void AudioSource::OnEnable() {
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end())
        EnabledList().push_back(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Unregister();
}

// Each start takes a new id, so a restart counts as a new voice and not as a continuation of the
// old one. Starting at 0 needs no seek.
void AudioSource::StartMain(double at) {
    main_.id = g_nextVoiceId++;
    main_.clip = clip;
    main_.loop = loop;
    main_.volumeScale = 1.f;
    main_.time = at;
    main_.seekPending = at > 0;
    mainPlaying_ = true;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': cannot play while the source or its object is disabled", name());
        return;
    }
    if (!clip) {
        Log::Warning("AudioSource on '{}': Play() without a clip", name());
        return;
    }
    // Clears a main voice whose clip was swapped, so the checks below do not resume or restart
    // from its old position.
    DropReplacedClip();
    if (paused_ && MainActive()) {  // resume where it was held
        paused_ = false;
        return;
    }
    paused_ = false;
    // Playing again while active restarts from 0; otherwise the stored time is used. After Stop,
    // SetTime(2) and Play begin at 2 seconds, and a second Play goes back to 0.
    StartMain(MainActive() ? 0.0 : main_.time);
}

void AudioSource::Stop() {
    mainPlaying_ = false;
    paused_ = false;
    main_.time = 0;
    main_.seekPending = false;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // With nothing to hold the flag stays false, so a sound started later is not held by an
    // earlier Pause.
    paused_ = MainActive() || !oneShots_.empty();
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on '{}': PlayOneShot() without a clip", name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': cannot play a one-shot while the source or its object is disabled",
                     name());
        return;
    }
    AudioVoice v;
    v.id = g_nextVoiceId++;
    v.clip = std::move(oneShot);
    // A non-finite scale becomes 1 and a negative one 0; values above 1 are kept.
    v.volumeScale = std::max(0.f, Finite(volumeScale, 1.f));
    oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const {
    return !paused_ && (MainActive() || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    // At most the start of the last frame, so a set time is always inside the clip.
    const double last =
        clip && clip->frames() > 0 ? static_cast<double>(clip->frames() - 1) / clip->frequency() : 0.0;
    // Checked first because clamp passes NaN through. For a clip of 48000 frames at 48000 Hz,
    // asking for 5 seconds gives 47999/48000.
    double t = std::isfinite(seconds) ? seconds : 0.0;
    t = std::clamp(t, 0.0, last);
    main_.time = t;
    main_.seekPending = true;
}

float AudioSource::EffectiveVolume() const {
    return mute ? 0.f : std::clamp(Finite(volume, 0.f), 0.f, 1.f);
}

// A negative pitch becomes 0, which stops the position from advancing.
float AudioSource::EffectivePitch() const {
    return std::clamp(Finite(pitch, 1.f), 0.f, kMaxPitch);
}

void AudioSource::Advance(float seconds) {
    DropReplacedClip();
    // Copied before the pause check, so a change to loop also reaches a paused voice.
    main_.loop = loop;
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (paused_ || !(seconds > 0)) return;
    const double step = static_cast<double>(seconds) * EffectivePitch();
    if (MainActive()) {
        const double len = main_.clip->length();
        main_.time += step;
        // Handled apart from the wrap below, since fmod with a length of 0 gives NaN.
        if (len <= 0) {
            mainPlaying_ = false;
            main_.time = 0;
        } else if (main_.time >= len) {
            if (main_.loop) {
                // Keeps the overshoot: in a 2 second clip, 1.9 plus a step of 0.3 wraps to 0.2. A
                // step longer than the clip wraps correctly too.
                main_.time = std::fmod(main_.time, len);
            } else {
                mainPlaying_ = false;
                main_.time = 0;
            }
        }
    }
    // One-shots share the source's pitch but ignore loop, and are removed once they reach their
    // clip's length.
    for (AudioVoice& v : oneShots_) v.time += step;
    std::erase_if(oneShots_, [](const AudioVoice& v) { return v.time >= v.clip->length(); });
}

void AudioSource::DropReplacedClip() {
    if (mainPlaying_ && !MainActive()) {  // `clip` was replaced or removed while playing
        mainPlaying_ = false;
        main_.time = 0;
        main_.seekPending = false;
    }
}

// Advance does not consume a pending seek, so the flag stays set until it is cleared here, by a
// stop, or by a new start at 0.
void AudioSource::ClearSeeks() {
    main_.seekPending = false;
}

ZEN_COMPONENT(AudioSource);

}  // namespace engine::audio
