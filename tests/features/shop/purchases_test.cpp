/*
 * Follows purchases from the tap to the saved credit, and checks that each is paid once or stays
 * pending. Tests go through the shop page, call the purchase manager with a shop row, or hand it
 * transactions directly. Outages hold back or fail calls to the store, while write faults stop or
 * observe the saving of the credit. Gold shows what was paid, the store's pending table shows what
 * it would deliver again, and a restart brings the two together.
 */
#include <cerrno>

#include "cardplay/deal/game_level_manager.h"
#include "data/storage/storage_tool.h"
#include "features/shop/iap_manager.h"
#include "features/shop/store_test.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

class Purchases : public StoreTest {
protected:
    // Skips the shop page, so rows that it does not list can be bought as well.
    static void Buy(int shopId) { IAPMgr().BuyProp(*LevelMgr().GetShopConfig(shopId)); }
    static std::vector<int> StagesBought() { return PlayMgr().GetPiggyBankData().BuyRewards; }
    bool ShowsFailure() const {
        return game->Shows("TipView") && game->TextOf("TipView/bg/TitleText") == "Buy Failed !!!";
    }

    /// Buys the row, and copies the data folder before every step of writing the credit: each copy is what a kill at
    /// that moment leaves. Then starts the game twice on each, checking after either start.
    void KillAtEveryWriteStep(int shopId, const std::function<void()>& check) {
        // As a first purchase, it would write once more while the game goes on.
        LaunchAt(kPlayer, [](PreparedSave& save) { save.player.PlayerFirstAnalyticsData->FirstIAPSucess = true; });
        game->Run(1);
        Buy(shopId);
        game->Run(1);
        // Earlier saves must be finished before the hook is set, or their steps would be copied
        // along with those of the credit.
        StorageTool::Flush();
        std::vector<fs::path> kills;
        // Returning 0 lets the step go ahead, whereas an error number such as ENOSPC makes it
        // fail.
        StorageTool::SetWriteFault([&](WriteStep) {
            kills.push_back(folder / ("killed" + std::to_string(kills.size())));
            fs::copy(config.dataFolder, kills.back(), fs::copy_options::recursive);
            return 0;
        });
        Tap(kConfirm);
        WaitForPage("GameGetRewardView");
        // The hook holds a reference to the local list of copies, so it must be gone before this
        // function returns.
        StorageTool::SetWriteFault({});
        Quit();
        // Makes sure that there were kills to check; an empty list would pass the loop unnoticed.
        ASSERT_GE(kills.size(), 6u);

        for (const fs::path& kill : kills) {
            SCOPED_TRACE(kill.filename());
            config.dataFolder = kill;
            // The first start may have to pay what the kill interrupted; the second shows whether
            // it is paid again.
            for (int start = 0; start < 2; ++start) {
                RestartAndSettle();
                check();
                EXPECT_EQ(Pending(), 0);
            }
            Quit();
        }
    }
};

TEST_F(Purchases, AConfirmedOnePaysItsRowAndIsReported) {
    LaunchAt(kPlayer);
    OpenShop();
    for (const std::string& button : {kBuyPack, kBuyCoins}) {
        Tap(button);
        Tap(kConfirm);
        Tap(kTake);
    }
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Events("iap_clk").size(), 2u);
    EXPECT_EQ(Events("iap_ret_true").size(), 2u);
    // Two purchases were made, but only the pack, bought first, counts as the first one.
    EXPECT_THAT(Events("first_iap"), ElementsAre(HasSubstr("hd.a.iapc.coin.pack.199")));
    RestartAndSettle();
    // The pack brings 1000 gold and the coins 200; the pack's reward list \"5,2|4,3\" accounts for
    // the two and three cards below.
    EXPECT_EQ(Gold(), kPackGold + kCoinsGold);
    EXPECT_EQ(PlayMgr().GetPlayerUniversal(), 2);
    EXPECT_EQ(PlayMgr().GetPlayerBackCard(), 3);
    EXPECT_EQ(PlayMgr().GetPlayerInfo().PlayerNoIapGold, 0);
}

TEST_F(Purchases, AFailedOnePaysNothingAndLeavesTheShopOpenForTheNext) {
    UseShop("20\t1\tCommon/coin\t-1\t0\t2\t0\t7\tfalse\tNoSuchProduct\tfalse\n");
    LaunchAt(kPlayer);
    OpenShop();
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"cancelled", [&] { Tap(kBuyCoins), Tap(kCancel); }},
        {"declined", [&] { Outages().Fail(Call::Purchase, 1), Tap(kBuyCoins); }},
        {"no such product", [&] { Buy(20); }}};
    for (const auto& [name, fail] : failures) {
        fail();
        game->Run(0.5);
        EXPECT_TRUE(ShowsFailure()) << name;
        EXPECT_FALSE(game->Shows("MaskLoadingView")) << name;
        // Waits until the notice is gone, so that the next case cannot pass on the one before.
        ASSERT_TRUE(game->RunUntil([&] { return !game->Shows("TipView"); }));
    }
    Tap(kBuyCoins);
    Tap(kConfirm);
    Tap(kTake);
    EXPECT_EQ(Gold(), kCoinsGold);
}

TEST_F(Purchases, FailWhileTheStoreHasNotStarted) {
    // Preparing and launching are separate here because the outage must be set before the store
    // starts.
    Prepare(kPlayer);
    Outages().Fail(Call::StoreStart);
    Launch();
    OpenShop();
    Tap(kBuyCoins);
    EXPECT_TRUE(ShowsFailure());
    EXPECT_EQ(Events("iap_ret_false").size(), 1u);
}

TEST_F(Purchases, OneThatIsNeverAnsweredBlocksOthersAndIsPaidAtTheNextStart) {
    LaunchAt(kPlayer);
    OpenShop();
    Outages().Stall(Call::PurchaseReport);
    Tap(kBuyPack);
    Tap(kConfirm);
    Tap("MaskLoadingView/cancelBtn");
    // The pack is still unanswered, so this tap must open no sandbox panel, though the mask was
    // cancelled.
    Tap(kBuyCoins);
    game->Run(1);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameShopView"));
    EXPECT_EQ(Gold(), 0);

    RestartAndSettle();
    EXPECT_TRUE(game->Shows("GameGetRewardView"));
    EXPECT_EQ(Gold(), kPackGold);
    RestartAndSettle();
    EXPECT_FALSE(game->Shows("GameGetRewardView"));
    EXPECT_EQ(Gold(), kPackGold);
}

TEST_F(Purchases, TheReportedProductIsPaidAndEachTransactionOnce) {
    LaunchAt(kPlayer);
    game->Run(1);
    Outages().Stall(Call::Purchase);
    // Leaves a pack purchase open while coins are reported, to show that the reported product
    // decides what is paid.
    Buy(1);
    const platform::Transaction coins{"first", {"hd.a.iapc.coin.15000", "", 1.99, "USD", true}};
    // The repeated \"first\" and the unknown product pay nothing. That leaves \"first\" and
    // \"second\" at 200 each, 400 in all, and the replay after the restart adds nothing.
    for (const auto& transaction : {coins, coins, {"second", coins.product}, {"third", {"unknown", "", 0, "", true}}}) {
        IAPMgr().ProcessPurchase(transaction);
    }
    EXPECT_EQ(Gold(), kCoinsGold) << "The second waits for the first one's page";
    Tap(kTake);
    Tap(kTake);
    RestartAndSettle();
    IAPMgr().ProcessPurchase(coins);
    EXPECT_EQ(Gold(), 2 * kCoinsGold);
    EXPECT_EQ(PlayMgr().GetPlayerUniversal(), 0);
}

TEST_F(Purchases, AKillWhileAPackIsCreditedPaysAllOfItOnce) {
    // Checks gold and both kinds of card together, since a kill may not split the pack.
    KillAtEveryWriteStep(1, [] {
        EXPECT_EQ(Gold(), kPackGold);
        EXPECT_EQ(PlayMgr().GetPlayerUniversal(), 2);
        EXPECT_EQ(PlayMgr().GetPlayerBackCard(), 3);
    });
}

TEST_F(Purchases, AKillWhileAPiggyStageIsCreditedPaysAndRecordsItOnce) {
    // The stage's gold and its entry in the list of bought stages must survive together, and the
    // entry just once.
    KillAtEveryWriteStep(13, [] {
        EXPECT_EQ(Gold(), kStageGold);
        EXPECT_THAT(StagesBought(), ElementsAre(0));
    });
}

TEST_F(Purchases, OneThatCannotBeSavedStaysPending) {
    LaunchAt(kPlayer);
    const auto buyOnAFullDisk = [&] {
        OpenShop();
        StorageTool::SetWriteFault([](WriteStep) { return ENOSPC; });
        Tap(kBuyCoins);
        Tap(kConfirm);
        Tap(kTake);
        game->Run(1);
        // The reward was shown and taken, yet the store must keep the transaction because its
        // credit is not on disk.
        EXPECT_EQ(Pending(), 1);
    };
    buyOnAFullDisk();
    RestartAndSettle();
    Tap(kTake);
    EXPECT_EQ(Gold(), kCoinsGold) << "Paid at the next start, since it never reached the disk, and once";
    EXPECT_EQ(Pending(), 0);

    buyOnAFullDisk();
    const int gold = Gold();
    Tap(kBuyCoins);
    Tap(kConfirm);
    game->Run(1);
    EXPECT_EQ(Gold(), gold) << "Refused while the journal cannot be written";
    StorageTool::SetWriteFault({});
    // Changes the player so that there is something new to save, now that writing works again.
    PlayMgr().Spend(PropItemType::Gold, 1);
    PlayMgr().SavePlayerGameDataToLocal();
    StorageTool::Flush();
    game->RunFrames(1);
    EXPECT_EQ(Pending(), 1) << "The first completed by the next save that succeeds";
    RestartAndSettle();
    Tap(kTake);
    // 400 gold less the one spent makes 399 on disk. The refused purchase is delivered at this
    // start and adds 200, which gives 599.
    EXPECT_EQ(Gold(), 3 * kCoinsGold - 1);
    EXPECT_EQ(Pending(), 0);
}

}  // namespace
