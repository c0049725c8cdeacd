/*
 * Plays music and effects through the sound manager and records the path of each clip that starts.
 * Begin swaps in a small sound table and clips of one second, starts the engine, hooks up the
 * recorder and then boots the game, so the tune of the boot is the first entry in heard.
 */
#include "core/sound/sound_mgr.h"

#include <gmock/gmock.h>

#include "core/managers.h"
#include "data/storage/game_storage_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

using namespace engine;
using namespace testing;
using namespace std::string_literals;

namespace {

/// As much of an Ogg file as says that it holds one sample, at one sample a second.
const std::string kSecondLongClip = "\1vorbis\0\0\0\0\1\1\0\0\0OggS\0\4\1\0\0\0\0\0\0\0\0\0"s;

struct Sound : GameTest {
    void Begin(std::string_view moreRows = "") {
        // Replaced before the engine starts, so that the boot reads these rows. A test can append
        // rows of its own.
        ReplaceAsset("Data/HeldraSoundConfig.tsv",
                     fmt::format("id\tname\tassetPath\tdesc\n1\tn\ttune\td\n4\tn\tclick\td\n{}", moreRows));
        ReplaceAsset("Audio/tune.ogg", kSecondLongClip);
        ReplaceAsset("Audio/click.ogg", kSecondLongClip);
        StartEngine();
        // Has to be added before Start, or the boot's tune would be missed.
        AudioSource::Started().Add(listener, [this](const AudioClip& clip) { heard.push_back(clip.path); });
        game->Start();
        game->RunFrames(20);
    }

    static SoundMgr& Mgr() { return SoundMgr::GetInstance(); }
    static Node& Launcher() { return *HeldraCenter::GetInstance().publicPivonObj; }

    Object listener;
    std::vector<std::string> heard;
};

TEST_F(Sound, TheBootStartsTheMainTuneAndTheSettingsAreAskedAtEveryCall) {
    Begin();
    EXPECT_THAT(heard, ElementsAre("Audio/tune"));
    StorageMgr().SetValue(SettingKey::kMusic, false);
    Mgr().PlayBGMusic(AudioType::BgMain);
    Mgr().Play2DSound(AudioType::SClickBtn);
    // Turning music off holds back new calls but does not stop the tune that already plays.
    EXPECT_TRUE(Launcher().Get<AudioSource>("BGMusic").IsPlaying());
    StorageMgr().SetValue(SettingKey::kMusic, true);
    StorageMgr().SetValue(SettingKey::kSound, false);
    Mgr().Play2DSound(AudioType::SClickBtn);
    Mgr().PlayBGMusic(AudioType::BgMain);
    // The music call is silent while music is off and the second click while sound is off, which
    // leaves the boot's tune, one click and one tune.
    EXPECT_THAT(heard, ElementsAre("Audio/tune", "Audio/click", "Audio/tune"));
}

TEST_F(Sound, EffectsOverlapOnAsManySourcesAsTheyNeed) {
    Begin();
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 11; ++i) Mgr().Play2DSound(AudioType::SClickBtn);
        // Eleven clicks at once need eleven sources. The run of 1.05 seconds outlasts the clips,
        // so the second round finds the same eleven free and adds none.
        EXPECT_THAT(Launcher().At("SoundMusic").Components(), SizeIs(11));
        game->Run(1.05);
    }
}

TEST_F(Sound, AMissingClipIsReportedOnceAndStaysSilent) {
    // This row names a clip that has no file.
    Begin("5\tn\tlost\td\n");
    Mgr().Play2DSound(AudioType::SOpenShop);
    Mgr().Play2DSound(AudioType::SCheers);
    EXPECT_THAT(heard, ElementsAre("Audio/tune"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Audio/lost")));
}

}  // namespace
