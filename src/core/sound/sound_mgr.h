#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/sound/audio_type.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
class Node;
struct AudioClip;
}  // namespace engine

/// One looping tune and any number of effects, as far as the stored "music" and "sound" settings allow.
/// It is silent until `Init`.
class SoundMgr {
public:
    static SoundMgr& GetInstance();

    void Init(engine::Node& AudioTrans);
    /// Loads the sound table's clips, one a frame. With an empty table it never calls back.
    engine::Routine LoadMusic(std::function<void()> callBack);

    /// From its start, even if it is playing.
    void PlayBGMusic(AudioType eType);
    void StopBGMusic();
    void Play2DSound(AudioType eType, bool loop = false, float pitch = 1);

private:
    engine::AudioSource& FreeSource();

    engine::Handle<engine::AudioSource> m_BGMusic;
    engine::Handle<engine::Node> m_SourceObj;
    std::vector<engine::Handle<engine::AudioSource>> SourceList;
    /// Null for a row whose file is missing.
    std::map<AudioType, const engine::AudioClip*> m_SoundDict;
};
