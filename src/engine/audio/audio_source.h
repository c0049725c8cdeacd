#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time. It behaves the same with and without a sound device.
class AudioSource : public Component {
public:
    /// From the start. Without a clip it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Raised for every clip that any source starts.
    static Signal<const AudioClip&>& Started();

    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    /// Decode it while it plays, as music wants. Only one source at a time can.
    bool streamed = false;

private:
    void OnDisable() override { Stop(); }

    double endTime_ = 0;
    int voice_ = 0;
};

}  // namespace engine
