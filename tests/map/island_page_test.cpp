/*
 * Drives the island page as a player would and checks what it shows: the markers, the arrow, the
 * buttons and the list of islands. Each test launches at a level that decides what is open, then
 * taps nodes by path and reads the list of pages, the texts or the sprites. Several launch,
 * restart or return from a level within one test, because the page sets itself up again at those
 * moments.
 */
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "support/island_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;

using IslandPage = IslandTest;

TEST_F(IslandPage, MarkersShowWhatIsOpenAndTheStarsWon) {
    // Levels 1 to 6 are passed with two stars each and 7 is the current one, so star 2 of level 4
    // is lit and star 3 is not.
    LaunchAt({.level = 7, .stars = 2});
    const std::pair<std::string, std::string> looks[] = {
        {Marker("4") + "/openInfo", "/ic_map_bluepoint_selected"},
        {Marker("5") + "/openInfo", "/ic_map_redpoint_selected"},
        {Marker("8") + "/closeInfo", "/ic_map_bluepoint"},
        {Marker("s1") + "/closeInfo", "/ic_map_purplepoint"},
        {Marker("15") + "/closeInfo", "/img_boss"},
        {Marker("4") + "/openInfo/starInfo/star2", "/ic_map_star_on"},
        {Marker("4") + "/openInfo/starInfo/star3", "/ic_map_star_off"}};
    for (const auto& [path, sprite] : looks)
        EXPECT_THAT(game->At(path).Get<Image>().GetSprite()->path, EndsWith(sprite));
    EXPECT_EQ(game->TextOf(Marker("s1") + "/closeInfo/levelTxt"), "10+");
    EXPECT_FALSE(game->Find(Marker("15") + "/closeInfo/levelTxt"));
    EXPECT_EQ(UnderArrow(), "level7");
}

TEST_F(IslandPage, AnOpenMarkerCallsTheArrowAndALockedOneDoesNothing) {
    LaunchAt({.level = 7});
    game->Run(1);
    game->Tap(Marker("8"));
    game->Run(1);
    // The tap on the locked marker was given a second to act, so a page that opens late would be
    // seen as well.
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView"));

    Tap(Marker("3") + "/openInfo");
    // The start page waits until the arrow has reached the marker, so it must not be there right
    // after the tap.
    EXPECT_FALSE(game->Shows("GameStartView"));
    WaitForPage("GameStartView");
    EXPECT_EQ(UnderArrow(), "level3");

    Tap("GameStartView/PanelArea/topArea/Btn_Close");
    // The arrow already stands on level 3 from the first tap, so this time the page opens without
    // a wait.
    Tap(Marker("3") + "/openInfo");
    EXPECT_TRUE(game->Shows("GameStartView")) << "the arrow is there already";
}

TEST_F(IslandPage, EachButtonOpensItsPage) {
    // High enough for each of these buttons to show; the next test has the levels from which some
    // of them do.
    LaunchAt({.level = 14});
    const std::pair<std::string, std::string> buttons[] = {{"Btn_Map", "GameMapView"},
                                                           {"Btn_Task", "GameTaskView"},
                                                           {"Btn_LuckRoll", "GameLuckRollView"},
                                                           {"Btn_FreeCoins", "GameDailyView"},
                                                           {"Btn_SevenSign", "GameSevenSignView"},
                                                           {"goldArea", "GameShopView"},
                                                           {"UserInfo/Btn_User", "GamePlayerInfoView"},
                                                           {"Btn_Setting", "GameSettingView"},
                                                           {"ComponentLeftArea/StarRewardItem", "GameStarRewardView"},
                                                           {"ComponentRightArea/PiggyBankItem", "GamePiggyBankView"}};
    for (const auto& [button, page] : buttons) {
        Tap("GameIsLandView/UILayer/" + button);
        EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", page));
        // Closed by name, so that the next button is free to tap and the list holds two pages
        // again.
        PageMgr::CloseAndDestroyPage(page);
    }
}

TEST_F(IslandPage, FeaturesShowFromTheirLevels) {
    const std::pair<std::string, int> features[] = {{"Btn_SevenSign", 6},
                                                    {"ComponentLeftArea/StarRewardItem", 7},
                                                    {"Btn_LuckRoll", 8},
                                                    {"ComponentRightArea/PiggyBankItem", 10},
                                                    {"ComponentRightArea/KingItem", 12}};
    LaunchAt({.level = 5});
    // In each round the player stands at level - 1, and the win at its end leads to the next. The
    // launch at 5 is checked as round 6, where Btn_SevenSign is missing; after the win of level 5
    // round 7 finds it, since 6 >= 6.
    for (int level = 6; level <= 13; ++level) {
        for (const auto& [path, from] : features) {
            EXPECT_EQ(game->Find("GameIsLandView/UILayer/" + path) != nullptr, level - 1 >= from) << path << level;
        }
        ReturnFromWinning(level - 1);
    }
}

TEST_F(IslandPage, TheDisplayMovesOnSmallScreens) {
    LaunchAt({.level = 14});
    const auto leftAreaHeight = [this](Vec2 screen) {
        Screen::SetSize(screen);
        // Coming back from a level makes the page lay itself out for the new size. Level 1 was
        // passed long ago, so the player's progress stays the same.
        ReturnFromWinning(1);
        return game->At("GameIsLandView/UILayer/ComponentLeftArea").AnchoredPosition().y;
    };
    const float usual = leftAreaHeight({1920, 1080});
    // The shape alone does not decide: 2560x1440 leaves the area where it was, while 1280x720 and
    // 960x540, which are also 16:9, move it by 150 and 300.
    EXPECT_EQ(leftAreaHeight({2560, 1440}), usual);
    EXPECT_EQ(leftAreaHeight({1280, 800}), usual + 180);
    EXPECT_EQ(leftAreaHeight({1280, 720}), usual + 150);
    EXPECT_EQ(leftAreaHeight({960, 540}), usual + 300);
}

TEST_F(IslandPage, TheListTravelsToAnIslandThatWasReached) {
    LaunchAt({.level = 16, .stars = 2});
    const auto tile = [this](int index) -> Node& {
        return game->At("GameMapView/BackGround/mapScroll/Viewport/Content").Child(index);
    };
    Tap("GameIsLandView/UILayer/Btn_Map");
    game->Run(1);
    // The 15 levels passed, with 2 stars each, give 30 of the 45 that can be won. The text is
    // looked up by the node's id, as the tile was reached by index and not by path.
    EXPECT_EQ(game->TextOf(fmt::format("#{}", tile(0).At("starInfo/starNum").Id())), "30/45");
    game->Tap(tile(1));
    // Two frames are enough here because the second island is the one on show; the journey to the
    // first one below gets three seconds.
    game->RunFrames(2);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView")) << "the island on show needs no clouds";

    Tap("GameIsLandView/UILayer/Btn_Map");
    game->Run(1);
    game->Tap(tile(0));
    game->Run(3);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView"));
    EXPECT_EQ(UnderArrow(), "level1");
    // Looking at the first island does not set the player back: the saved island is still the
    // second.
    EXPECT_EQ(PlayMgr().playerInfo.PlayerMapId, 2);

    Quit();
    LaunchAt({.level = 3});
    Tap("GameIsLandView/UILayer/Btn_Map");
    game->Run(1);
    // At level 3 the second island has not been reached, so its tile takes no tap and shows its
    // closed sign.
    EXPECT_FALSE(Driver::CanTap(tile(1)));
    EXPECT_TRUE(tile(1).At("islandIcon/noOpen").IsActive());
}

TEST_F(IslandPage, TheSignInPageComesUpOnceADay) {
    LaunchAt({.level = 7});
    game->Skip(24 * 60 * 60);
    Restart();
    EXPECT_TRUE(game->Shows("GameSevenSignView"));
    // The clock has not moved to another day since the last start, so the page must stay away.
    Restart();
    EXPECT_FALSE(game->Shows("GameSevenSignView"));
}
