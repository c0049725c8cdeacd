/*
 * Starts the game with passed boxes marked as closed and checks that they open by themselves, pay
 * once and stay open after a restart. LaunchWithClosed edits the save, Walker takes the game
 * through the pages that follow, and GoldWon tells what the boxes have paid. Restarts at awkward
 * moments show when a prize counts as paid.
 */
#include "features/treasure/game_treasure_box_view.h"
#include "support/island_test.h"

using testing::Each;
using testing::Field;

namespace {

class Boxes : public IslandTest {
protected:
    /// A player at `level` who has passed boxes without opening them.
    void LaunchWithClosed(int level, std::vector<int> boxIds) {
        LaunchAt({.level = level}, [&](PreparedSave& save) {
            // Ids count from 1 and the list from 0, so box 3 is entry 2. The boxes belong to the
            // first island.
            for (const int id : boxIds) save.game.MapDatas.at(0).BoxDatas.at(id - 1).BoxStatus = false;
        });
    }

    int GoldWon() const { return PlayMgr().GetPlayerGoldNum() - kGold; }
};

}  // namespace

TEST_F(Boxes, PassedBoxesOpenInTurnAndEachPaysOnce) {
    // The third card is the bomb under this rule, so two prizes of 7 are paid before it.
    UseTreasure("3", "1,7|1,7|1,7");
    LaunchWithClosed(14, {1, 2, 3, 4});
    Walker().WalkToStartPage();
    // Box 1 pays 500, the treasure game of box 2 pays 14, box 3 pays 30 and box 4 pays 4000,
    // together 4544.
    EXPECT_EQ(GoldWon(), 500 + 2 * 7 + 30 + 4000);
    EXPECT_EQ(PlayMgr().GetPlayerUniversal(), 2);
    EXPECT_EQ(UnderArrow(), "level14");

    Restart();
    Walker().WalkToIsland();
    EXPECT_EQ(GoldWon(), 500 + 2 * 7 + 30 + 4000);
    EXPECT_THAT(PlayMgr().GetLocalMapData(1)->BoxDatas, Each(Field(&HeldraPlayerBoxData::BoxStatus, true)));
}

TEST_F(Boxes, ARestartNeitherLosesNorRepeatsOne) {
    LaunchWithClosed(9, {1, 3});
    game->Run(0.5);
    ASSERT_EQ(GoldWon(), 0) << "the first box is still opening";
    // Leaves in the middle of the opening, before anything is paid, so the box has to open again.
    Restart();
    WaitForPage("GameGetRewardView");
    EXPECT_EQ(GoldWon(), 500);
    // Leaves with the reward page still up. The 500 is already in the save, so only the 30 of box
    // 3 may follow.
    Restart();
    Walker().WalkToIsland();
    EXPECT_EQ(GoldWon(), 530);
}

// The box that a treasure game pays is the game's own, whatever island page is showing when it ends.
TEST_F(Boxes, ATreasureGameEndingOverANewIslandPageMarksItsBox) {
    UseTreasure("4", "1,1|1,10|1,100");
    LaunchWithClosed(5, {2});
    WaitForPage("GameTreasureBoxView");
    PageMgr::CloseAndDestroyPage<GameIsLandView>(true);
    PageMgr::ShowPage<GameIsLandView>();
    PageMgr::CloseAndDestroyPage<GameTreasureBoxView>(true);
    // Opens the game directly for box 2, over an island page that did not start it. The rule of 4
    // allows three prizes, 1 + 10 + 100 = 111.
    PageMgr::ShowPage<GameTreasureBoxView>(std::string("4"), 2);
    Walker().WalkToStartPage();
    EXPECT_EQ(GoldWon(), 111);
    EXPECT_TRUE(PlayMgr().GetLocalMapData(1)->BoxDatas.at(1).BoxStatus);

    Restart();
    Walker().WalkToIsland();
    EXPECT_EQ(GoldWon(), 111);
}

TEST_F(Boxes, TheTreasureGamePaysEveryCardBeforeTheBomb) {
    struct Case {
        std::string rule, pool;
        int gold;
    };
    // The second number of an entry is the gold that it pays, so here each prize adds 1 and the
    // total counts the cards turned before the bomb.
    const std::string nineCoins = "1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1|1,1";
    const Case cases[] = {
        {"1", nineCoins, 0},   {"4,4", nineCoins, 3}, {"4", "1,1|1,10|1,100", 111},  // no prize twice
        {"6", "1,1|1,10", 11},                                                       // the pool runs out
        {"12", nineCoins, 8},                                                        // the last card is the bomb
    };
    for (const Case& test : cases) {
        UseTreasure(test.rule, test.pool);
        LaunchWithClosed(5, {2});
        Walker().WalkToStartPage();
        EXPECT_EQ(GoldWon(), test.gold) << test.rule;
        Quit();
    }
}

TEST_F(Boxes, TheTreasureGameExplainsItselfOnce) {
    constexpr std::string_view kTips = "GameTreasureBoxView/AdaptScreen/BoxTips";
    LaunchAt({.level = 5}, [](PreparedSave& save) {
        save.game.MapDatas.at(0).BoxDatas.at(1).BoxStatus = false;
        // With this flag cleared the page shows its tips. The first tap on a card takes them away.
        save.player.PlayerIsOpenBox = false;
    });
    WaitForPage("GameTreasureBoxView");
    game->Run(2);
    ASSERT_TRUE(game->Find(kTips));
    game->Tap(game->At("GameTreasureBoxView/AdaptScreen/BoxInfo").Child(0));
    EXPECT_FALSE(game->Find(kTips));

    // The box was not finished, so its page comes back, but the tips must not.
    Restart();
    WaitForPage("GameTreasureBoxView");
    EXPECT_FALSE(game->Find(kTips));
}
