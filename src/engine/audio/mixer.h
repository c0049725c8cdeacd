#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The sound device. Until it is opened, and when there is none, everything here does nothing.
class Mixer {
public:
    Mixer();
    ~Mixer();

    /// Says in one line when there is no device.
    void Open();

    /// These return the voice, for `Stop`.
    int Play(const AudioClip& clip, float volume, float pitch, bool loop);
    int Stream(const AudioClip& clip, float volume, bool loop);
    void Stop(int voice);
    void SetPaused(bool paused);

private:
    struct Device;
    std::unique_ptr<Device> device_;
    int lastVoice_ = 0;
};

}  // namespace engine
