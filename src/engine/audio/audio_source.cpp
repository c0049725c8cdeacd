#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/mixer.h"
#include "engine/core/global.h"
#include "engine/core/time.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (!clip || pitch <= 0) return;
    endTime_ = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip->seconds / pitch;
    Mixer& mixer = Global<Mixer>();
    voice_ = streamed ? mixer.Stream(*clip, volume, loop) : mixer.Play(*clip, volume, pitch, loop);
    Started().Raise(*clip);
}

void AudioSource::Stop() {
    // A clip whose time is up is left to ring out: the device is a little behind the frames.
    if (IsPlaying()) Global<Mixer>().Stop(voice_);
    endTime_ = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < endTime_;
}

Signal<const AudioClip&>& AudioSource::Started() {
    return Global<Signal<const AudioClip&>>();
}

}  // namespace engine
