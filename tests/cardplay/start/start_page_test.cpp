/*
 * Checks what the start page charges for a level, and that the cloud transition ends even when the
 * page swap throws. The purse of a case is set before the page opens, and the price shown is
 * compared before the tap that pays it.
 */
#include "cardplay/transition/game_cloud_view.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "support/level_test.h"
#include "ui/page_mgr.h"

namespace {

// The shown text is the price, not what the player owns. Tickets are used only if they cover it in
// full: with 2 needed, a single ticket is kept and 300 gold is asked. 300 is just enough, while
// 299 leads to the shop with nothing taken.
struct PriceCase {
    std::string name;
    int tickets, gold;
    std::string shown;
    int ticketsLeft, goldLeft;
    std::string nextPage;
};
class StartPage : public LevelTest, public testing::WithParamInterface<PriceCase> {};

using Clouds = SavedGameTest;

}  // namespace

TEST_P(StartPage, TakesWhatItShows) {
    const PriceCase& price = GetParam();
    rules.levelCost = 300;
    rules.costTick = 2;
    progress.items = price.tickets;
    progress.gold = price.gold;
    OpenStartPage();
    EXPECT_EQ(game->TextOf("GameStartView/PanelArea/bottomArea/CostInfo/CostNum"), price.shown);
    Tap("GameStartView/PanelArea/bottomArea/Btn_Play");
    WaitForPage(price.nextPage);
    EXPECT_EQ(PlayMgr().GetPlayerFree(), price.ticketsLeft);
    EXPECT_EQ(Gold(), price.goldLeft);
}

INSTANTIATE_TEST_SUITE_P(Purses, StartPage,
                         testing::Values(PriceCase{"Tickets", 2, 300, "X 2", 0, 300, "GameView"},
                                         PriceCase{"Gold", 1, 300, "300", 1, 0, "GameView"},
                                         PriceCase{"Neither", 1, 299, "300", 1, 299, "GameShopView"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Clouds, OpenAgainEvenIfTheSwapFails) {
    LaunchAt({.level = 4});
    bool opened = false;
    // The first callback swaps the page and throws; the second runs when the clouds are done, and
    // opened turns true only if their page is gone by then.
    PageMgr::ShowPage<GameCloudView>().StartScene([] { throw std::runtime_error("no page"); },
                                                  [&] { opened = !PageMgr::GetPageByName<GameCloudView>(); });
    EXPECT_TRUE(game->RunUntil([&] { return opened; }, 1.5));
    // Taking the fault also shows that the exception was reported and not swallowed.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre("no page"));
}
