/*
 * Walks the data tables and checks that the pictures and sounds they name can be found, so that a
 * wrong path shows up in a test and not on screen.
 */
#include "content/content_test.h"
#include "core/resources/asset_path.h"
#include "core/sound/audio_type.h"
#include "engine/audio/audio_clip.h"

namespace {

TEST_F(Content, PicturesThatTablesNameExist) {
    for (const auto& island : Tables().GetLevelDataList()) {
        ExpectSprite(Cell(island, island.gameSceneImg), "GameBackGround/");
        ExpectSprite(Cell(island, island.isLandBottomImg), "GameBackGround/");
        ExpectSprite(Cell(island, island.isLandImg), "GameBackGround/");
        ExpectSprite(Cell(island, island.landImg), "GameAllIsland/");
    }
    // The highest number is taken from the enum, which ties the rows to the values the code uses
    // for them.
    ExpectNumbered(Tables().GetPropItemList(), static_cast<int>(PropItemType::FreeLuckCard));
    for (const auto& item : Tables().GetPropItemList()) {
        ExpectSprite(Cell(item, item.icon), "GameCommon/");
        ExpectSprite(Cell(item, item.inBoxIcon), "GameTreasureBox/");
    }
}

TEST_F(Content, EverySoundHasAClipAndTheMainTuneLoadsFirst) {
    const auto& sounds = Tables().GetSoundList();
    ExpectNumbered(sounds, static_cast<int>(AudioType::SNOutCard));
    // The main tune must keep the first number, as the order of the rows follows the enum.
    static_assert(static_cast<int>(AudioType::BgMain) == 1);
    for (const auto& sound : sounds) {
        // Loading the clip catches a file that is missing, and the cell in the message tells which
        // row to correct.
        EXPECT_TRUE(engine::AudioClip::Load(AssetPath::Audio(sound.assetPath))) << Cell(sound, sound.assetPath);
    }
}

}  // namespace
