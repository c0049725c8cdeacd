/*
 * Checks which cards the shop page shows and when its video pays. Extra table rows, good and
 * broken, go in before launch, and the cards are then read as lists of amounts, before and after
 * the tap on more. The video is cancelled, made to fail, or watched up to its daily limit, with
 * gold and the button's presence as evidence.
 */
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "engine/widgets/text.h"
#include "features/shop/store_test.h"
#include "features/sign_in/game_seven_sign_view.h"
#include "ui/page_mgr.h"

using namespace testing;

namespace {

class ShopPage : public StoreTest {
protected:
    const std::string kVideo = kCards + "smallRoot/videoItem/Btn_Video";

    /// The amount on each card of a group.
    Texts Amounts(const std::string& root, const std::string& info) const {
        // The card that leads to more rows has no amount, so it is listed by a word instead.
        Texts amounts;
        for (const engine::Node* card : game->At(kCards + root).Children()) {
            amounts.push_back(card->Name() == "moreItem" ? "more"
                                                         : card->Get<engine::Text>(info + "/total/num").GetText());
        }
        return amounts;
    }
};

TEST_F(ShopPage, ListsItsRowsByGroupAndTheRestAfterMore) {
    // Rows 20 and 21 wait behind the more card. The others never show in either group: 22 has
    // false in its last column, 23 a word that is neither true nor false, 24 an unknown product,
    // 25 a reward without a count, and 26 goods type 4.
    UseShop(
        "20\t9\tCommon/coin\t-1\t0\t1\t0\t20\tTRUE\tPack699\ttrue\n"
        "21\t9\tCommon/coin\t-1\t0\t2\t0\t21\ttrue\tCoins50\tTrue\n"
        "22\t9\tCommon/coin\t-1\t0\t2\t0\t22\ttrue\tCoins85\tfalse\n"
        "23\t9\tCommon/coin\t-1\t0\t2\t0\t23\tperhaps\tCoins220\ttrue\n"
        "24\t9\tCommon/coin\t-1\t0\t2\t0\t24\tfalse\tNoSuchProduct\ttrue\n"
        "25\t9\tCommon/coin\t-1\t0\t1\t5\t25\tfalse\tPack1599\ttrue\n"
        "26\t9\tCommon/coin\t-1\t0\t4\t0\t26\tfalse\tCoins390\ttrue\n");
    LaunchAt(kPlayer);
    OpenShop();
    EXPECT_THAT(Amounts("bigRoot", "centerInfo"), ElementsAre("1000"));
    EXPECT_THAT(Amounts("smallRoot", "rewardInfo"), ElementsAre("30", "200", "more"));
    EXPECT_EQ(game->TextOf(kBuyPack + "/price"), "$4.99");
    EXPECT_EQ(game->TextOf(kCards + "bigRoot/bigItem/centerInfo/rewardScroll/Viewport/Content/rewardItem/num"), "X2");
    EXPECT_EQ(Logged("The shop leaves out row"), 3);
    EXPECT_EQ(Logged("column hideInMore: \"perhaps\" is not true or false; the row is left out"), 1);
    // The pack and the coins are reported as seen, but not the video; rows 20 and 21 make it four
    // after the tap below.
    EXPECT_EQ(Events("iap_imp").size(), 2u);

    Tap(kCards + "smallRoot/moreItem/Btn_More");
    EXPECT_THAT(Amounts("bigRoot", "centerInfo"), ElementsAre("1000", "20"));
    EXPECT_THAT(Amounts("smallRoot", "rewardInfo"), ElementsAre("30", "200", "21"));
    EXPECT_EQ(Events("iap_imp").size(), 4u);
    Tap("GameShopView/AdaptScreen/Btn_Close");
    EXPECT_EQ(Events("iap_close").size(), 1u);
}

TEST_F(ShopPage, TheVideoPaysOnlyWhenWatchedToItsEnd) {
    LaunchAt(kPlayer);
    OpenShop();
    game->Run(2);
    // Cancelling the ad must pay nothing; the gold is checked at the end, together with the
    // failures.
    Tap(kVideo);
    Tap(kCancel);
    game->Run(2);

    // The ad after the failed one does not load, so the next tap finds none ready.
    Outages().Fail(Call::ShowAd, 1);
    Outages().Fail(Call::LoadRewarded);
    for (int tap = 0; tap < 2; ++tap) {
        Tap(kVideo);
        game->Run(1);
        EXPECT_FALSE(game->Shows("Sandbox"));
    }
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(PlayMgr().GetWatchADData().WatchADCount, 0);
}

TEST_F(ShopPage, TheVideoEndsForTheDayAfterItsLimit) {
    LaunchAt(kPlayer);
    OpenShop();
    const int limit = cell::ToInt(TableMgr::GetInstance().GetConstByID(ConstConfigId::ShopADLimit)->constValue);
    // The count runs from 0 up to and including the limit, so a limit of 3 would give four videos
    // and 120 gold.
    for (int count = 0; count <= limit; ++count) {
        game->Run(2);
        Tap(kVideo);
        Tap(kConfirm);
        Tap(kTake);
    }
    EXPECT_EQ(Gold(), (limit + 1) * kVideoGold);
    EXPECT_FALSE(game->Find(kVideo));
    // The limit has to hold over a restart on the same day, and end only with the next day.
    Restart();
    OpenShop();
    EXPECT_FALSE(game->Find(kVideo));
    game->Skip(24 * 3600);
    Restart();
    // Closes the sign-in page before the island's shop button is tapped.
    PageMgr::CloseAndDestroyPage<GameSevenSignView>();
    OpenShop();
    EXPECT_TRUE(game->Find(kVideo));
}

}  // namespace
