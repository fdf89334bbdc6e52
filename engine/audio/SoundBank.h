#pragma once
// SoundBank: the game's sounds by name, made by code.
//
// The built-in sounds are synthesised the first time their samples or length are needed (a source
// plays them), not when content names them, so a headless run synthesises only what its logic
// measures; GenerateAll() makes them all now. Game code may add clips of its own.
// Content refers to clips by these names (an AudioSource's "clip": "ButtonClick").
// Main thread only.
//
// Built-in sounds:
//   "EngineLoop"  mono, 0.5 s, a four-cylinder engine at kEngineLoopRpm; it loops without a seam
//                 (every partial completes whole cycles in the loop), so its pitch can follow
//                 the engine speed: pitch = EnginePitchForRpm(rpm).
//   "ButtonClick" a short soft tick.
//   "Success"     a rising major arpeggio with a bell.
//   "Failure"     a falling "wah-wah" phrase.
//   "MainMenuMusic", "SplashMusic"  stereo music loops (four bars), one per menu scene; they
//                 loop without a seam (notes ringing past the end continue at the start).

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio {

class SoundBank {
public:
    static constexpr const char* kEngineLoop = "EngineLoop";
    static constexpr const char* kButtonClick = "ButtonClick";
    static constexpr const char* kSuccess = "Success";
    static constexpr const char* kFailure = "Failure";
    static constexpr const char* kMainMenuMusic = "MainMenuMusic";
    static constexpr const char* kSplashMusic = "SplashMusic";

    static constexpr int kSampleRate = 44100;
    // The engine speed the engine loop sounds like at pitch 1.
    static constexpr float kEngineLoopRpm = 1200.f;
    // Fundamental of the engine loop: a four-stroke four-cylinder fires twice per turn.
    static constexpr float kEngineLoopHz = kEngineLoopRpm / 60.f * 2.f;

    // The clip of that name (its samples made when first needed), or nullptr after logging that
    // it is unknown.
    static AudioClipPtr Get(const std::string& name);
    static bool Has(const std::string& name);
    // Every name, built-in and added, sorted.
    static std::vector<std::string> Names();
    // Makes every built-in sound now.
    static void GenerateAll();
    // Adds (or replaces) a clip under `name`; a null clip is refused (logged).
    static void Add(const std::string& name, AudioClipPtr clip);
    // The engine loop's pitch for an engine speed, clamped to what a source accepts.
    static float EnginePitchForRpm(float rpm);
};

}  // namespace engine::audio
