/*
 * Plays one music track and overlapping effects through audio sources that hang below the node
 * given to Init. LoadMusic fills a map from sound id to clip, and both play methods look their
 * clip up there, so a sound asked for before its row is loaded does not play. Effects share a pool
 * of sources that grows when all are busy.
 */
#include "core/sound/sound_mgr.h"

#include <algorithm>

#include "core/log/debuger.h"
#include "core/managers.h"
#include "core/resources/res_mgr.h"
#include "data/storage/game_storage_manager.h"
#include "data/tables/table_mgr.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

using namespace engine;
namespace Debuger = VeskEngine::Debuger;

namespace {

constexpr std::string_view kTag = "【音效管理】";
constexpr int kFirstSources = 10;
constexpr float kMusicVolume = 0.8f;

bool IsSwitchedOn(std::string_view key) {
    return StorageMgr().GetValue(key, true);
}

void LogNoClip(AudioType type) {
    Debuger::Log(kTag, "没有找到对应音效资源:" + ToString(type));
}

}  // namespace

SoundMgr& SoundMgr::GetInstance() {
    return Global<SoundMgr>();
}

void SoundMgr::Init(Node& AudioTrans) {
    m_BGMusic = AudioTrans.AddChild("BGMusic").Add<AudioSource>();
    m_BGMusic->loop = true;
    m_BGMusic->streamed = true;
    m_BGMusic->volume = kMusicVolume;

    m_SourceObj = AudioTrans.AddChild("SoundMusic");
    SourceList.clear();
    for (int i = 0; i < kFirstSources; ++i) SourceList.emplace_back(m_SourceObj->Add<AudioSource>());
}

Routine SoundMgr::LoadMusic(std::function<void()> callBack) {
    const auto rows = TableMgr::GetInstance().GetSoundList();
    for (const HeldraSoundConfig& row : rows) {
        const auto* clip = ResMgr::GetAssetCache<AudioClip>(AssetPath::Audio(row.assetPath));
        if (!clip) Debuger::LogError(kTag, "资源路径出错:" + row.assetPath);
        m_SoundDict[static_cast<AudioType>(row.id)] = clip;
        // Waiting after each row spreads the loading over frames; callBack thus runs a frame after
        // the last clip.
        co_await NextFrame();
    }
    if (!rows.empty() && callBack) callBack();
}

void SoundMgr::PlayBGMusic(AudioType eType) {
    // The setting is read at each start, so switching it off does not stop a tune that already
    // plays; StopBGMusic does.
    if (!m_BGMusic || !IsSwitchedOn(SettingKey::kMusic)) return;
    const auto found = m_SoundDict.find(eType);
    if (found == m_SoundDict.end() || !found->second) return LogNoClip(eType);
    m_BGMusic->clip = found->second;
    m_BGMusic->Play();
}

void SoundMgr::StopBGMusic() {
    if (m_BGMusic) m_BGMusic->Stop();
}

void SoundMgr::Play2DSound(AudioType eType, bool loop, float pitch) {
    if (!m_SourceObj) return;
    if (!IsSwitchedOn(SettingKey::kSound)) return Debuger::Log(kTag, "当前设置不可播放音乐音效");
    const auto found = m_SoundDict.find(eType);
    if (found == m_SoundDict.end()) return LogNoClip(eType);

    AudioSource& source = FreeSource();
    source.clip = found->second;
    // Loop and pitch are set every time because a reused source still holds the values of its last
    // sound.
    source.loop = loop;
    source.pitch = pitch;
    source.Play();
}

// Takes the first source that is not playing. With all ten busy, an eleventh is added and stays in
// the pool; the vector holds handles, so its growth does not move the sources.
AudioSource& SoundMgr::FreeSource() {
    const auto idle = std::ranges::find_if(SourceList, [](const auto& source) { return !source->IsPlaying(); });
    return idle != SourceList.end() ? **idle : *SourceList.emplace_back(m_SourceObj->Add<AudioSource>());
}
