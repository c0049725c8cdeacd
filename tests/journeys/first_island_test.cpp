/*
 * Plays a newcomer's first levels by taps, from the welcome gift to the second island, with
 * restarts in between to show that nothing is paid or shown twice. The island walker moves between
 * pages and the level player wins the levels, while the diary notes the pages and guide steps on
 * the way. The diary belongs to the fixture, so it gathers entries from every walker of a test.
 */
#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/storage/storage_tool.h"
#include "driver/lib/island_walker.h"
#include "driver/lib/level_player.h"
#include "map/path/open_level.h"
#include "support/saves.h"

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::IsSupersetOf;

namespace {

class FirstIsland : public SavedGameTest {
protected:
    /// Plays by taps, a lost level again, until the start page of `level` waits.
    void PlayUpTo(int level) {
        // The limits keep a game that cannot advance from looping: after 40 rounds short of the
        // target the test fails and names the level. A lost level uses up a round without raising
        // PlayerLevel.
        constexpr int kRefills = 3;
        constexpr int kMostRounds = 40;
        game->SetFrameSeconds(1.f / 30);
        IslandWalker walker(*game, diary);
        for (int round = 0; PlayerLevel() < level; ++round) {
            ASSERT_LT(round, kMostRounds) << "stuck at level " << PlayerLevel();
            walker.StartNextLevel();
            ASSERT_EQ(PlayMgr().selectLevelId, PlayerLevel());
            LevelPlayer(*game).PlayLevel(kRefills);
        }
        // The last win leaves the player on the way to the next stop, so the walk is finished
        // here.
        walker.WalkToStartPage();
    }

    IslandWalker::Diary diary;
};

}  // namespace

TEST_F(FirstIsland, TheWelcomePaysTwiceAndStartsLevelOne) {
    Launch();
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), 10000);
    EXPECT_FALSE(game->CanTap("GameIsLandView/UILayer/Btn_Map"));
    IslandWalker(*game, diary).StartNextLevel();
    // Both halves of 10000 have been paid by now, less what starting level 1 costs.
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), 20000 - LevelMgr().GetGameConfig(1)->levelCost);

    const int gold = PlayMgr().GetPlayerGoldNum();
    Restart();
    game->Run(3);
    EXPECT_THAT(game->Pages(), testing::ElementsAre("GameIsLandView"));
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), gold);

    // However many named changes follow, the welcome's two names stay.
    for (int change = 1; change <= 100; ++change) {
        StorageTool::SaveTogether([] {}, "change " + std::to_string(change));
        // Restarts only after changes 99 and 100, so two neighbouring counts are checked while the
        // others merely pile up.
        if (change < 99) continue;
        Restart();
        game->Run(3);
        EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), gold) << "after " << change << " changes";
    }
}

TEST_F(FirstIsland, AWelcomeThatAnOlderVersionBeganOwesNoGift) {
    // As a kill before the gift's gold landed leaves it, with nothing to tell whether it landed.
    LaunchAt({.level = 1, .gold = 10000, .tutorial = true},
             [](PreparedSave& save) { save.player.PlayerFirstAnalyticsData->FirstEnterGame = true; });
    game->Run(3);
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), 10000);
    EXPECT_THAT(game->Pages(), testing::ElementsAre("GameIsLandView"));
}

TEST_F(FirstIsland, ANewcomerIsCarriedToTheSecondIslandAcrossARestart) {
    Launch();
    // A fatal assertion leaves only the helper that it fails in, so the wrapper is needed to stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(8));

    const auto progress = [this] {
        const nlohmann::json records = game->Records();
        nlohmann::json kept = {{"maps", records["game"]["MapDatas"]}, {"player", records["player"]}};
        // The load stamps the version, and the rest follow the clock.
        for (const char* key : {"PlayerVersion", "UpdateTime", "PlayerTimeReward", "TimeRewardPassTime"})
            kept["player"].erase(key);
        return kept;
    };
    const nlohmann::json before = progress();
    Restart();
    // The diff is a JSON patch, empty when nothing changed; on failure it shows just the paths
    // that differ.
    EXPECT_EQ(nlohmann::json::diff(before, progress()), nlohmann::json::array());
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(16));

    EXPECT_EQ(PlayMgr().selectMapId, 2);
    EXPECT_THAT(PlayMgr().GetLocalMapData(1)->BoxDatas, Each(Field(&HeldraPlayerBoxData::BoxStatus, true)));
    EXPECT_THAT(PlayMgr().playerInfo.GuideCompelete,
                IsSupersetOf({1, 2, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21}));
    EXPECT_THAT(diary.pages, IsSupersetOf({"GameFirstGiftView", "GameGetRewardView", "GameTreasureBoxView",
                                           "GameBranchLevelView", "GameBoatView"}));
    // Every guide step noted must occur exactly once, so a step repeated after the restart fails
    // here.
    for (const int step : diary.guideSteps) EXPECT_THAT(diary.guideSteps, Contains(step).Times(1));
    // These pages must come up once over both halves of the journey, the restart included.
    for (const char* page : {"GameFirstGiftView", "GameSevenSignView", "GameLuckRollView", "GameStarRewardView"}) {
        EXPECT_THAT(diary.pages, Contains(page).Times(1));
    }
}
