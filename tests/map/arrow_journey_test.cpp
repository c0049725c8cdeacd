/*
 * Follows the island map's arrow after a win to the next level, box or branch, and checks which
 * pages its arrival opens. Most tests prepare a save, act out the return from a won level and then
 * let game time pass, some of them interrupting the arrow on its way. What they guard is the
 * delayed step at the end of the move: it must open the right page once, and nothing if the island
 * has gone or a level has begun.
 */
#include "cardplay/start/game_start_view.h"
#include "features/reward/game_get_reward_view.h"
#include "map/path/open_level.h"
#include "support/island_test.h"

using testing::ElementsAre;

using ArrowJourney = IslandTest;

TEST_F(ArrowJourney, AWinLeadsToTheNextStop) {
    struct Case {
        // The player's level and the level just won differ when an old level is replayed. Then the
        // arrow goes to the stop after the replayed level, as from 2 to level3 for a player at 7.
        int playerLevel, won;
        std::string stop;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {6, 6, "level7", {"GameIsLandView", "GameStartView"}},
        {2, 2, "boxItem1", {"GameIsLandView", "GameGetRewardView"}},
        {7, 2, "level3", {"GameIsLandView", "GameStartView"}},  // its box is open already
        {9, 9, "level10", {"GameIsLandView", "GameBranchLevelView"}},
        {10, 10, "level11", {"GameIsLandView", "GameBranchLevelView", "GameStartView"}},
        {12, 12, "boxItem4", {"GameIsLandView", "GameBranchLevelView", "GameGetRewardView"}},
        {14, 12, "level13", {"GameIsLandView", "GameStartView"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("won {} at level {}", test.won, test.playerLevel));
        LaunchAt({.level = test.playerLevel});
        ReturnFromWinning(test.won);
        game->Run(5);
        EXPECT_EQ(UnderArrow(), test.stop);
        EXPECT_EQ(game->Pages(), test.pages);
        // The request to move must be used up by the journey, or the next visit to the island
        // would start it again.
        EXPECT_FALSE(PlayMgr().isMoveTargetLevel);
        // Each case launches from its own save, so the game is closed before the next.
        Quit();
    }
}

TEST_F(ArrowJourney, ABranchOpensOnEntryAndClosesOntoItsRoot) {
    LaunchAt({.level = 11});
    game->Run(1);
    EXPECT_EQ(UnderArrow(), "level11");
    EXPECT_TRUE(game->Find("GameBranchLevelView/PanelArea/BackGround/BoxTips"));
    Tap("GameBranchLevelView/PanelArea/BackGround/CloseBtn");
    game->Run(1);
    EXPECT_EQ(UnderArrow(), "levels1");

    // Tapping the root opens the branch again, and choosing level 10 instead of the current 11
    // must take the arrow along.
    Tap(Marker("s1") + "/openInfo");
    Tap("GameBranchLevelView/PanelArea/BackGround/LevelRoot/level10/openInfo");
    WaitForPage("GameStartView");
    EXPECT_EQ(UnderArrow(), "level10");
}

TEST_F(ArrowJourney, TheBoxOfABranchLeadsOutOfIt) {
    LaunchAt({.level = 12});
    ReturnFromWinning(12);
    Walker().WalkToStartPage();
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameStartView"));
    EXPECT_EQ(UnderArrow(), "level13");
    // The 4000 on top of the starting gold come from the box, collected once on the way out.
    EXPECT_EQ(PlayMgr().GetPlayerGoldNum(), kGold + 4000);
}

TEST_F(ArrowJourney, APageThatIsGoneDoesNotGoOn) {
    LaunchAt({.level = 6});
    ReturnFromWinning(6);
    // Half a second leaves the arrow still on its way when the page is destroyed; the 3 seconds
    // after that give a leftover step time to show itself.
    game->Run(0.5);
    PageMgr::CloseAndDestroyPage<GameIsLandView>();
    game->Run(3);
    EXPECT_THAT(game->Pages(), testing::IsEmpty());
}

TEST_F(ArrowJourney, ALevelStartedAheadOfTheArrowIsNotTakenForWon) {
    LaunchAt({.level = 7});
    ReturnFromWinning(7);
    // Level 8 is started by hand just before the arrow would open its start page, so the pending
    // arrival meets a level already running.
    game->Run(0.9);
    ShowStartPage(8)->OnClickPlay();
    game->Run(3);
    EXPECT_THAT(game->Pages(), ElementsAre("GameView"));
    EXPECT_FALSE(PlayMgr().isMoveTargetLevel);
    EXPECT_TRUE(PlayMgr().CheckBoxOpen(3, false)) << "level 8's box is still closed";
}

// The parameter is the list of taps that open something over the island before the start page
// comes up.
class PageUnderStartPage : public IslandTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(PageUnderStartPage, IsNotLeftBuried) {
    // Past the level that shows the wheel, and with no box or branch on the way to the next.
    LaunchAt({.level = 10});
    ReturnFromWinning(10);
    for (const std::string& tap : GetParam()) Tap(tap);
    Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
    game->Run(3);
    // Starting the level must clear away whatever lay under the start page too, so the level's
    // page is the only one left.
    EXPECT_THAT(game->Pages(), ElementsAre("GameView"));
}

INSTANTIATE_TEST_SUITE_P(
    ArrowJourney, PageUnderStartPage,
    testing::Values(std::vector<std::string>{"GameIsLandView/UILayer/Btn_Task"},
                    // The dialog outlives the free-coins page that opened it.
                    std::vector<std::string>{"GameIsLandView/UILayer/Btn_FreeCoins",
                                             "GameDailyView/PanelArea/backGround/freeCoins/collectBtn"},
                    // A message box of the wheel, with no ticket to spin.
                    std::vector<std::string>{"GameIsLandView/UILayer/Btn_LuckRoll",
                                             "GameLuckRollView/AdaptScreen/GameRoll/GameRollInfo/Btn_Start"}));

TEST_F(ArrowJourney, AnIslandShownAgainLeavesARewardOnTop) {
    LaunchAt({.level = 6});
    // As a purchase confirmed while the clouds pass does, before the island comes back.
    PageMgr::ShowPage<GameGetRewardView>(GamePropItemData{RewardFromType::ShopBuy, {{PropItemType::Gold, 5}}});
    ReturnFromWinning(6);
    game->Run(1);
    // The tap works only if the reward is not covered by the island that was shown after it.
    Tap("GameGetRewardView/Btn_Get");
    EXPECT_FALSE(game->Shows("GameGetRewardView"));
}

TEST_F(ArrowJourney, AHopThatEndsAsTheIslandIsLeftOpensNothing) {
    LaunchAt({.level = 14});
    // Frames this long let the hop begin and end within a step, so its end falls together with the
    // closing of the island.
    game->SetFrameSeconds(0.6f);
    Tap("GameIsLandView/GameIslandLayer/GameLayer/LevelRoot/levels1/openInfo");
    // As another island or the betting page would: the hop still ends in this frame.
    PageMgr::CloseAndDestroyPage<GameIsLandView>();
    game->RunFrames(2);
    EXPECT_THAT(game->Pages(), testing::IsEmpty());
}

using EndOfGame = SavedGameTest;

TEST_F(EndOfGame, ItsWinIsAnsweredWithANotice) {
    LaunchAt({.level = 300});
    // The win is recorded while the island is closed, so the page that is shown next starts out
    // with no further level to lead to.
    PageMgr::CloseAndDestroyPage<GameIsLandView>(true);
    PlayMgr().SaveTogether([](const Change& change) { PlayMgr().AddLevelId(change); });
    PageMgr::ShowPage<GameIsLandView>();
    game->Run(3);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameCommonView"));
}
