/*
 * Plays short clips on mixer channels and one long piece at a time as streamed music, both through
 * SDL_mixer. `Open` makes the `Device`, and without one the other methods return early. `Play`
 * takes a decoded chunk from the device's cache, while `Stream` reads from the clip's file. Both
 * number their sounds from one shared counter, and `Stop` looks that number up among the channels
 * and the music.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/system_libraries.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// Resamples in place, as a tape that runs at another speed would sound.
void ChangePitch(Mix_Chunk& chunk, float pitch) {
    SDL_AudioCVT convert;
    const int tapeRate = static_cast<int>(kSampleRate * pitch);
    // Zero means that there is nothing to convert, as at pitch 1, and a negative result that it
    // cannot be done; the chunk stays as it was. At pitch 2 the samples are taken to be at 88200
    // Hz, so that converting them to 44100 leaves half as many: shorter and an octave higher.
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 2, tapeRate, AUDIO_S16SYS, 2, kSampleRate) <= 0) return;
    convert.len = static_cast<int>(chunk.alen);
    convert.buf =
        static_cast<Uint8*>(SDL_realloc(chunk.abuf, static_cast<std::size_t>(convert.len) * convert.len_mult));
    if (!convert.buf) return;
    // The block may have moved, so the chunk must own the new address even if the conversion then
    // fails.
    chunk.abuf = convert.buf;
    if (SDL_ConvertAudio(&convert) == 0) chunk.alen = convert.len_cvt;
}

void LogUnplayable(const AudioClip& clip) {
    LogError(fmt::format("cannot play {}: {}", clip.path, Mix_GetError()));
}

}  // namespace

struct Mixer::Device {
    ~Device() {
        // Members are destroyed only after this body, so music and chunks are freed here by hand,
        // while the mixer is still open.
        music.reset();
        decoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Decoded(const AudioClip& clip, float pitch) {
        // The key is the clip's address with the pitch, so each pitch has its own samples. A
        // failed load stays as a null entry: it is logged once and not tried again.
        const auto [entry, isNew] = decoded.try_emplace({&clip, pitch}, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
            entry->second ? ChangePitch(*entry->second, pitch) : LogUnplayable(clip);
        }
        return entry->second.get();
    }

    std::map<std::pair<const AudioClip*, float>, Chunk> decoded;
    std::array<int, kChannels> voiceOfChannel{};
    Music music{nullptr, Mix_FreeMusic};
    int musicVoice = 0;
};

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::Open() {
    if (device_) return;
    QuietSystemLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        LogWarning(
            fmt::format("no sound device ({}): playing on in silence; connect one and start again", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
}

int Mixer::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    Mix_Chunk* chunk = device_ ? device_->Decoded(clip, pitch) : nullptr;
    if (!chunk) return 0;
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy, the sound that has played longest gives way.
    if (channel < 0) channel = std::max(Mix_GroupOldest(-1), 0);
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Overwriting the entry makes the channel's former voice unknown, so a late `Stop` for it
    // cannot cut off the new sound.
    return device_->voiceOfChannel[channel] = ++lastVoice_;
}

int Mixer::Stream(const AudioClip& clip, float volume, bool loop) {
    if (!device_) return 0;
    device_->music.reset(Mix_LoadMUS(clip.file.c_str()));
    Mix_VolumeMusic(MixerVolume(volume));
    // Music counts plays, so once is 1; `Mix_PlayChannel` counts repeats, so once is 0.
    if (!device_->music || Mix_PlayMusic(device_->music.get(), loop ? -1 : 1) != 0) LogUnplayable(clip);
    return device_->musicVoice = ++lastVoice_;
}

void Mixer::Stop(int voice) {
    // Channels that were never used hold voice 0 and would otherwise match.
    if (!device_ || voice == 0) return;
    if (voice == device_->musicVoice) device_->music.reset();
    for (int channel = 0; channel < kChannels; ++channel) {
        if (device_->voiceOfChannel[channel] == voice) Mix_HaltChannel(channel);
    }
}

void Mixer::SetPaused(bool paused) {
    if (!device_) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace engine
