#pragma once
// Audio: the engine's music and sound channels, played by asset name.
//
// One music track at a time (looping, with fade in/out) and a pool of sound
// channels shared by game sounds and interface sounds. Each kind has its own
// volume (0-1) and enabled flag; a sound's own volume is multiplied by its
// kind's volume. Bytes come from Engine::GetAssetSource() (WAV or OGG).
//
// Owns: the SDL_mixer device, the decoded sound cache (by asset name) and the
// current music with the bytes it streams from. Headless runs and machines
// without an output device use SDL's dummy driver, so everything still works
// (and can be tested) without sound coming out.
//
// A missing or undecodable asset is logged once per call and nothing plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

enum class AudioType { Music = 0, Sound = 1, UISound = 2, Count = 3 };

// Who gives way when every channel is busy: a sound may take the channel of a playing
// sound of lower priority (the oldest of them). Ticks are Low, ordinary effects Normal.
enum class SoundPriority { Low = 0, Normal = 1, High = 2 };

struct SoundOptions {
    bool loop = false;
    float volume = 1.f;
    SoundPriority priority = SoundPriority::Normal;
    // A sound played again sooner than this after its last start (same asset, real time)
    // is skipped: repeating sounds (a tick per drag step) cannot flood the channels.
    float minGapSeconds = 0.f;
};

class Audio {
public:
    static Audio& Instance();

    // Opens the device (dummy driver when forceDummy or when no device opens).
    // Safe to call again; returns false only when not even the dummy driver opens.
    bool Init(bool forceDummy = false);
    void Shutdown();
    // Right before the process ends: every sound stopped and freed, the device paused
    // and left open for the process's end to close. Closing it waits for SDL's device
    // thread to drain two buffers (about 70 ms), which a player closing the game
    // should not wait for. Nothing may play afterwards.
    void Abandon();
    bool IsInitialised() const;
    const std::string& DriverName() const;

    // Music channel. Returns false (and logs) when the asset cannot be played.
    // Playing the track already playing restarts nothing.
    bool PlayMusic(const std::string& assetName, bool loop = true, float fadeInSeconds = 0.f);
    void StopMusic(float fadeOutSeconds = 0.f);
    bool IsMusicPlaying() const;
    const std::string& CurrentMusic() const; // empty when none

    // Sound channels (type Sound or UISound; Music is routed to PlayMusic).
    // Returns the channel, or -1 when nothing plays (missing asset, kind
    // disabled, no free channel, device closed).
    int Play(AudioType type, const std::string& assetName, bool loop = false, float volume = 1.f);
    int Play(AudioType type, const std::string& assetName, const SoundOptions& options);
    int ChannelCount() const;
    // Seconds of real time for the rate limits (default: SDL's clock); tests set their own.
    void SetClock(std::function<double()> seconds);
    void StopChannel(int channel, float fadeOutSeconds = 0.f);
    int PlayingSoundCount() const;

    // Stops music and every sound, fading over fadeOutSeconds (0: at once).
    void StopAll(float fadeOutSeconds = 0.f);

    void SetVolume(AudioType type, float volume); // clamped to [0, 1]
    float Volume(AudioType type) const;
    void SetEnable(AudioType type, bool enabled); // disabled: silent, new sounds refused
    bool IsEnable(AudioType type) const;

    // Suspended (the game hidden): music and sounds pause where they are and new
    // sounds are refused; resumed, they play on. Music started meanwhile waits paused.
    void SetSuspended(bool suspended);
    bool IsSuspended() const;

    // Drops cached sounds that are not playing (scene changes, low memory).
    void UnloadUnused();

    ~Audio();

private:
    Audio();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Engine
