/*
 * Plays one music track and up to 32 sounds through SDL_mixer; nothing plays until Init has opened
 * a device. A sound request passes its kind's enabled flag, the suspend flag and the asset's rate
 * limit, gets its decoded chunk from the cache, then takes a free channel or one held by a lower
 * priority. Impl remembers each channel's kind and own volume, so a later change to a kind's
 * volume can be recomputed for it. Volumes and flags are stored even while the device is closed.
 */
#include "Engine/audio/Audio.h"

#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

// Enough for the busiest battle: launches, landings, rate-limited fights and ticks, and
// the interface's sounds on top, with room to spare.
constexpr int kChannels = 32;

// Clamped before scaling to SDL_mixer's 0 to 128, so 0.5 becomes 64 and 1.7 becomes 128.
int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }
int ToMs(float seconds) { return seconds > 0.f ? static_cast<int>(std::lround(seconds * 1000.f)) : 0; }

void LogError(const std::string& msg) { Logger::Write(LogLevel::Error, msg); }

} // namespace

struct Audio::Impl {
    bool open = false;
    // Independent of open: it can be set while the device is closed, and both PlayMusic and Play
    // consult it.
    bool suspended = false;
    // True once Open has started SDL's audio subsystem itself; Shutdown stops the subsystem only
    // in that case.
    bool sdlAudioInited = false;
    std::string driver;
    // Indexed by the AudioType value, like enabled below; Count is 3 and so not a valid index.
    std::array<float, 3> volume{1.f, 1.f, 1.f};
    std::array<bool, 3> enabled{true, true, true};

    // Only successful decodes are stored, so a failed asset is read, and its error logged, again
    // at the next request. The chunks are owned here until UnloadUnused, Shutdown or Abandon frees
    // them.
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    struct Channel {
        AudioType type = AudioType::Sound;
        float volume = 1.f;
        Mix_Chunk* chunk = nullptr;
        SoundPriority priority = SoundPriority::Normal;
        double started = 0.0;
    };
    // What was last started on each mixer channel. An entry outlives its sound, so ChannelToTake
    // asks Mix_Playing before relying on one.
    std::array<Channel, kChannels> channels{};
    std::unordered_map<std::string, double> lastStart; // by asset, for the rate limits
    std::function<double()> clock;

    double Now() const { return clock ? clock() : static_cast<double>(SDL_GetTicks()) / 1000.0; }

    // The playing channel of lowest priority below `priority` (oldest first), or -1.
    int ChannelToTake(SoundPriority priority) const {
        int best = -1;
        for (int ch = 0; ch < kChannels; ++ch) {
            const Channel& c = channels[ch];
            // Strictly lower only: equal priorities do not displace one another, and a Low request
            // finds nothing to take. For a Normal request with Low sounds started at 3.0 and 5.0,
            // the one from 3.0 goes.
            if (c.priority >= priority || !Mix_Playing(ch)) continue;
            if (best < 0 || c.priority < channels[best].priority ||
                (c.priority == channels[best].priority && c.started < channels[best].started))
                best = ch;
        }
        return best;
    }

    Mix_Music* music = nullptr;
    std::vector<uint8_t> musicBytes; // Mix_Music streams from these
    std::string musicName;

    // A disabled kind counts as volume 0 while its stored volume stays, so enabling it brings the
    // old level back.
    float Effective(AudioType t) const {
        size_t i = static_cast<size_t>(t);
        return enabled[i] ? volume[i] : 0.f;
    }

    void ApplyMusicVolume() { Mix_VolumeMusic(ToMixVolume(Effective(AudioType::Music))); }
    // The factors multiply: a sound at 0.5 in a kind at 0.5 gives 0.25, which is mixer volume 32.
    void ApplyChannelVolume(int ch) { Mix_Volume(ch, ToMixVolume(channels[ch].volume * Effective(channels[ch].type))); }

    bool ReadAsset(const std::string& name, std::vector<uint8_t>& bytes) {
        IAssetSource* src = GetAssetSource();
        if (!src) {
            LogError("Audio: no asset source, cannot play '" + name + "'");
            return false;
        }
        std::string err;
        if (!src->ReadBytes(name, bytes, &err)) {
            LogError("Audio: cannot read '" + name + "'" + (err.empty() ? "" : ": " + err));
            return false;
        }
        return true;
    }

    Mix_Chunk* Chunk(const std::string& name) {
        auto it = chunks.find(name);
        if (it != chunks.end()) return it->second;
        std::vector<uint8_t> bytes;
        if (!ReadAsset(name, bytes)) return nullptr;
        // Decoded fully at load, so the bytes can go afterwards.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // Closed here, not by the mixer: its decode-failure path leaks it.
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (!chunk) {
            LogError("Audio: cannot decode '" + name + "': " + Mix_GetError());
            return nullptr;
        }
        chunks.emplace(name, chunk);
        return chunk;
    }

    // The mixer streams from musicBytes, so the track is halted and freed before the bytes are
    // cleared.
    void FreeMusic() {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        music = nullptr;
        musicBytes.clear();
        musicName.clear();
    }

    // SDL reads the driver hint when its audio subsystem starts, so a forced driver first stops a
    // running one, including one left over from Init's failed first attempt.
    bool Open(const char* forcedDriver) {
        if (forcedDriver) {
            if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            SDL_SetHint(SDL_HINT_AUDIODRIVER, forcedDriver);
        }
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
            sdlAudioInited = true;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
        const char* d = SDL_GetCurrentAudioDriver();
        driver = d ? d : "";
        return true;
    }
};

Audio& Audio::Instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() : m_impl(std::make_unique<Impl>()) {}
Audio::~Audio() { Shutdown(); }

bool Audio::Init(bool forceDummy) {
    Impl& im = *m_impl;
    if (im.open) return true;
    Mix_Init(MIX_INIT_OGG);
    bool ok = !forceDummy && im.Open(nullptr);
    if (!ok) {
        if (!forceDummy)
            Logger::Write(LogLevel::Warning,
                          std::string("Audio: no output device (") + SDL_GetError() + "), using the dummy driver");
        ok = im.Open("dummy");
    }
    if (!ok) {
        LogError(std::string("Audio: cannot open even the dummy driver: ") + SDL_GetError());
        return false;
    }
    im.open = true;
    Mix_AllocateChannels(kChannels);
    // Volumes may have been set while the device was closed, when SetVolume only stores them, so
    // they are all pushed to the mixer now.
    im.ApplyMusicVolume();
    for (int ch = 0; ch < kChannels; ++ch) im.ApplyChannelVolume(ch);
    Logger::Write(LogLevel::Info, "Audio: opened with driver " + im.driver);
    return true;
}

// Sounds stop before their chunks are freed, and both go before the device closes. Volumes,
// enabled flags and the suspend flag survive, so a later Init continues with the same settings.
void Audio::Shutdown() {
    Impl& im = *m_impl;
    if (!im.open) return;
    Mix_HaltChannel(-1);
    im.FreeMusic();
    for (auto& [name, chunk] : im.chunks) Mix_FreeChunk(chunk);
    im.chunks.clear();
    im.channels = {};
    im.lastStart.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (im.sdlAudioInited) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    im.sdlAudioInited = false;
    im.open = false;
    im.driver.clear();
}

void Audio::Abandon() {
    Impl& im = *m_impl;
    if (!im.open) return;
    // Halted and paused, the device thread only mixes silence from the mixer's own
    // state, which stays; nothing it reads is freed under it while the process ends.
    Mix_HaltChannel(-1);
    Mix_Pause(-1);
    im.FreeMusic();
    for (auto& [name, chunk] : im.chunks) Mix_FreeChunk(chunk);
    im.chunks.clear();
    im.channels = {};
    im.lastStart.clear();
    // With open cleared, the destructor's Shutdown returns at once and does not close the device
    // after all.
    im.open = false;
    im.sdlAudioInited = false;
    im.driver.clear();
}

bool Audio::IsInitialised() const { return m_impl->open; }
const std::string& Audio::DriverName() const { return m_impl->driver; }

bool Audio::PlayMusic(const std::string& assetName, bool loop, float fadeInSeconds) {
    Impl& im = *m_impl;
    if (!im.open) {
        LogError("Audio: device not open, cannot play music '" + assetName + "'");
        return false;
    }
    // A track that is fading out does not count as playing, so asking for it again starts it
    // afresh.
    if (im.music && im.musicName == assetName && Mix_PlayingMusic() && !Mix_FadingMusic()) return true;
    std::vector<uint8_t> bytes;
    // Read before the old track is freed, so a missing asset leaves the current music playing.
    if (!im.ReadAsset(assetName, bytes)) return false;
    im.FreeMusic();
    // Moved into place before the stream is made, since SDL_RWFromConstMem keeps a pointer to the
    // bytes and makes no copy.
    im.musicBytes = std::move(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(im.musicBytes.data(), static_cast<int>(im.musicBytes.size()));
    im.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!im.music) {
        LogError("Audio: cannot decode music '" + assetName + "': " + Mix_GetError());
        im.musicBytes.clear();
        return false;
    }
    im.musicName = assetName;
    im.ApplyMusicVolume();
    // A muted music channel still plays (silently), so unmuting brings it back.
    const int loops = loop ? -1 : 1;
    int rc = fadeInSeconds > 0.f ? Mix_FadeInMusic(im.music, loops, ToMs(fadeInSeconds)) : Mix_PlayMusic(im.music, loops);
    if (rc != 0) {
        LogError("Audio: cannot play music '" + assetName + "': " + Mix_GetError());
        im.FreeMusic();
        return false;
    }
    im.ApplyMusicVolume();
    if (im.suspended) Mix_PauseMusic(); // starts when the game is shown again
    return true;
}

void Audio::SetSuspended(bool suspended) {
    Impl& im = *m_impl;
    if (im.suspended == suspended) return;
    im.suspended = suspended;
    if (!im.open) return;
    if (suspended) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

bool Audio::IsSuspended() const { return m_impl->suspended; }

void Audio::StopMusic(float fadeOutSeconds) {
    Impl& im = *m_impl;
    if (!im.open || !im.music) return;
    // During a fade the mixer still reads the track, so the music and its bytes must stay
    // allocated.
    if (fadeOutSeconds > 0.f && Mix_PlayingMusic()) {
        Mix_FadeOutMusic(ToMs(fadeOutSeconds)); // the track is freed on the next play
    } else {
        im.FreeMusic();
    }
}

bool Audio::IsMusicPlaying() const { return m_impl->open && Mix_PlayingMusic() != 0; }

const std::string& Audio::CurrentMusic() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return IsMusicPlaying() ? m_impl->musicName : none;
}

int Audio::Play(AudioType type, const std::string& assetName, bool loop, float volume) {
    SoundOptions options;
    options.loop = loop;
    options.volume = volume;
    return Play(type, assetName, options);
}

// Refusals come before the load, so a disabled, suspended or rate-limited request does not read
// its asset. Music uses only the loop option and reports 0 for success, which is not a sound
// channel.
int Audio::Play(AudioType type, const std::string& assetName, const SoundOptions& options) {
    Impl& im = *m_impl;
    if (type == AudioType::Music) return PlayMusic(assetName, options.loop) ? 0 : -1;
    if (!im.open) {
        LogError("Audio: device not open, cannot play '" + assetName + "'");
        return -1;
    }
    if (!im.enabled[static_cast<size_t>(type)] || im.suspended) return -1;
    const double now = im.Now();
    if (options.minGapSeconds > 0.f) {
        auto last = im.lastStart.find(assetName);
        // With a gap of 0.05 and a start at 1.00, a request at 1.03 is skipped and one at 1.06
        // passes.
        if (last != im.lastStart.end() && now - last->second < options.minGapSeconds) return -1;
    }
    Mix_Chunk* chunk = im.Chunk(assetName);
    if (!chunk) return -1;
    // The first -1 asks for any free channel; the last argument counts repeats, so 0 plays the
    // sound once.
    int ch = Mix_PlayChannel(-1, chunk, options.loop ? -1 : 0);
    if (ch < 0) {
        const int taken = im.ChannelToTake(options.priority);
        if (taken >= 0) {
            Mix_HaltChannel(taken);
            // Names the channel just halted, so the new sound lands in the slot that was emptied
            // for it.
            ch = Mix_PlayChannel(taken, chunk, options.loop ? -1 : 0);
        }
    }
    if (ch < 0 || ch >= kChannels) {
        // A dropped low-priority sound is routine (the next tick comes soon); anything else is worth a word.
        Logger::Write(options.priority == SoundPriority::Low ? LogLevel::Debug : LogLevel::Warning,
                      "Audio: no free channel for '" + assetName + "'");
        return -1;
    }
    // Recorded only once a sound has started, so refused requests do not push the next allowed
    // start further away.
    im.lastStart[assetName] = now;
    im.channels[ch] = Impl::Channel{type, std::clamp(options.volume, 0.f, 1.f), chunk, options.priority, now};
    // A mixer channel keeps the volume of its previous sound, so it is set anew after each start.
    im.ApplyChannelVolume(ch);
    return ch;
}

// Passing -1 asks SDL_mixer for the count without changing it.
int Audio::ChannelCount() const { return m_impl->open ? Mix_AllocateChannels(-1) : 0; }

void Audio::SetClock(std::function<double()> seconds) { m_impl->clock = std::move(seconds); }

void Audio::StopChannel(int channel, float fadeOutSeconds) {
    // The range check matters because Play returns -1 on failure, and the mixer would take -1 as
    // every channel.
    if (!m_impl->open || channel < 0 || channel >= kChannels) return;
    if (fadeOutSeconds > 0.f) Mix_FadeOutChannel(channel, ToMs(fadeOutSeconds));
    else Mix_HaltChannel(channel);
}

int Audio::PlayingSoundCount() const { return m_impl->open ? Mix_Playing(-1) : 0; }

void Audio::StopAll(float fadeOutSeconds) {
    if (!m_impl->open) return;
    StopMusic(fadeOutSeconds);
    if (fadeOutSeconds > 0.f) Mix_FadeOutChannel(-1, ToMs(fadeOutSeconds));
    else Mix_HaltChannel(-1);
}

void Audio::SetVolume(AudioType type, float volume) {
    Impl& im = *m_impl;
    im.volume[static_cast<size_t>(type)] = std::clamp(volume, 0.f, 1.f);
    if (!im.open) return;
    if (type == AudioType::Music) {
        im.ApplyMusicVolume();
        return;
    }
    for (int ch = 0; ch < kChannels; ++ch)
        if (im.channels[ch].type == type) im.ApplyChannelVolume(ch);
}

float Audio::Volume(AudioType type) const { return m_impl->volume[static_cast<size_t>(type)]; }

void Audio::SetEnable(AudioType type, bool enabled) {
    Impl& im = *m_impl;
    im.enabled[static_cast<size_t>(type)] = enabled;
    // Passing the stored volume leaves it unchanged and only recomputes the effective level.
    // Looping sounds of a disabled kind run on at volume 0 and are heard again when it is enabled.
    SetVolume(type, im.volume[static_cast<size_t>(type)]); // re-applies
}

bool Audio::IsEnable(AudioType type) const { return m_impl->enabled[static_cast<size_t>(type)]; }

void Audio::UnloadUnused() {
    Impl& im = *m_impl;
    if (!im.open) return;
    for (auto it = im.chunks.begin(); it != im.chunks.end();) {
        bool inUse = false;
        // Mix_GetChunk still names a channel's last chunk after it has finished, so Mix_Playing
        // must hold as well.
        for (int ch = 0; ch < kChannels; ++ch) inUse |= Mix_Playing(ch) && Mix_GetChunk(ch) == it->second;
        if (inUse) {
            ++it;
        } else {
            Mix_FreeChunk(it->second);
            it = im.chunks.erase(it);
        }
    }
}

} // namespace Engine
