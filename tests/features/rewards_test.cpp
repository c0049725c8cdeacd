/*
 * Covers how rewards are paid and shown, the common message box, the red dots and the star reward
 * page. Payment and display are separate: AddReward changes the save, while the reward page merely
 * lists what it is given. The star tests replace the tier table before launching, then claim
 * through the page and compare gold, dot and row order.
 */
#include "features/dialogs/game_common_view.h"
#include "features/dots/game_red_point_manager.h"
#include "features/live_features_test.h"
#include "features/reward/game_get_reward_view.h"
#include "ui/page_mgr.h"

namespace {

using enum PropItemType;
using RewardPage = LiveFeaturesTest;
using MessageBox = LiveFeaturesTest;
using Dots = LiveFeaturesTest;

TEST_F(RewardPage, ABundlePaysItsItemsAndCountsOnlyUnboughtGoldAsEarned) {
    LaunchAt(kPlayer);
    const int earnedBefore = PlayMgr().GetPlayerInfo().PlayerNoIapGold;
    for (const auto from : {RewardFromType::ShopBuy, RewardFromType::PiggyBankBuy, RewardFromType::KingJackpot}) {
        const int before = Gold();
        // Gold is written with its type because the fixture's own Gold() would otherwise be found
        // first. The two gold entries add up to 12.
        const GamePropItemData reward{from, {{PropItemType::Gold, 5}, {Bomb, 1}, {PropItemType::Gold, 7}}};
        PlayMgr().SaveTogether([&](const Change& change) { PlayMgr().AddReward(change, reward); });
        EXPECT_EQ(Gold() - before, 12);
    }
    // Three bundles paid 36 gold, but just the jackpot's 12 count as earned; the shop and the
    // piggy bank were paid for.
    EXPECT_EQ(PlayMgr().GetPlayerInfo().PlayerNoIapGold - earnedBefore, 12);
}

TEST_F(RewardPage, ShowsWhatWasPaidAndPaysNothingHoweverOftenItIsShown) {
    LaunchAt(kPlayer);
    const GamePropItemData reward{RewardFromType::LuckRoll, {{Universal, 2}, {PropItemType::Gold, 5}}};
    // A full copy of the player's data, so that a change to any compared field shows up, not just
    // one to the gold.
    const HeldraPlayerData before = PlayMgr().playerInfo;
    PageMgr::ShowPage<GameGetRewardView>(reward);
    PageMgr::ShowPage<GameGetRewardView>(reward);
    // The second call adds its two items to the page already open, making four, and a single tap
    // then closes it.
    EXPECT_EQ(game->At("GameGetRewardView/AdaptArea/rewardList/Viewport/Content").ChildCount(), 4);
    TakeReward();
    EXPECT_FALSE(game->Shows("GameGetRewardView"));
    EXPECT_EQ(PlayMgr().playerInfo, before);
}

TEST_F(MessageBox, RunsTheActionOfItsButtonAfterItHasClosed) {
    LaunchAt(kPlayer);
    std::string ran;
    const auto note = [&](const char* action) {
        // The action is captured by value because the returned callback outlives this call's
        // parameter. The callback looks whether the box is still shown at the moment it runs.
        return [&, action] { ran = game->Shows("GameCommonView") ? "too early" : action; };
    };
    using enum GameCommonView::BtnType;
    for (const auto& [buttons, button, action] :
         {std::tuple{two, "two/Btn_Quit", "quit"}, {two, "two/Btn_Continue", "ok"}, {one, "Btn_Ok", "ok"}}) {
        // Cleared so that a button which runs nothing cannot pass on the previous case's result.
        ran.clear();
        PageMgr::ShowPage<GameCommonView>(
            CommonInfo{.CurBtnType = buttons, .okCallBack = note("ok"), .quitCallBack = note("quit")});
        Tap(std::string("GameCommonView/BackGround/") + button);
        EXPECT_EQ(ran, action);
    }
    // Without any info the box falls back to its default text, and its button just closes it.
    PageMgr::ShowPage<GameCommonView>();
    EXPECT_EQ(game->TextOf("GameCommonView/BackGround/CenterArea/commonTxt"), "Not Enough Gold");
    Tap("GameCommonView/BackGround/Btn_Ok");
    EXPECT_FALSE(game->Shows("GameCommonView"));
}

TEST_F(Dots, TheFirstOfAKindKeepsItsPlaceUntilItIsDestroyedOrRemoved) {
    LaunchAt(kPlayer);
    constexpr RedPointType kKind = RedPointType::redShopADBtn;
    GameRedPointManager& dots = RedPointMgr();
    // Gives each dot a parent of its own and returns the dot, the parent's first child. The
    // explicit return type keeps it a reference to the node in the scene.
    const auto addLitDot = [&]() -> engine::Node& {
        engine::Node& parent = engine::Node::Create("button");
        dots.CreateRed(kKind, parent);
        dots.UpdateRedPoint(kKind, 1);
        return parent.Child(0);
    };
    engine::Node& first = addLitDot();
    EXPECT_TRUE(first.IsActive());
    // The second dot of a kind stays dark while the first one lives, even though the kind has been
    // updated to 1.
    EXPECT_FALSE(addLitDot().IsActive());
    first.Destroy();
    EXPECT_TRUE(addLitDot().IsActive());
    // Removing the kind frees its place as destroying the dot does, so the next dot added lights
    // up.
    dots.RemoveRedPoint(kKind);
    EXPECT_TRUE(addLitDot().IsActive());
}

class StarRewards : public LiveFeaturesTest {
protected:
    const std::string kButton = kIsland + "ComponentLeftArea/StarRewardItem";
    const std::string kPage = "GameStarRewardView/PanelArea/BackGround/";
    const std::string kRows = kPage + "rewardScroll/Viewport/Content";

    // Sets up tiers at 10, 20 and 30 stars with none claimed, and opens the page. The table has to
    // be in place before the launch.
    void OpenWith(int stars) {
        ReplaceAsset(
            "Data/HeldraStarRewardConfig.tsv",
            "id\tlockNum\trewardType\trewardInfo\n1\t10\t2\t1,500|5,2\n2\t20\t1\t4,3\n3\t30\t2\t1,9|2,1|3,1\n");
        LaunchAt(kPlayer, [&](PreparedSave& save) {
            save.player.TotalStarNum = stars;
            save.player.StarRewardLevel.clear();
        });
        Tap(kButton);
    }
};

TEST_F(StarRewards, AClaimedTierIsPaidAndMovesToTheEndAndTheGiftListSurvives) {
    OpenWith(25);
    // With 25 stars the tiers at 10 and 20 can be claimed, while the one at 30 has no claim button
    // yet.
    EXPECT_EQ(DotOf(kButton), "2");
    EXPECT_EQ(game->TextOf(kPage + "TopArea/Text/level"), "2");
    EXPECT_EQ(game->At(kPage + "TopArea/processArea/processBack/process").Size().x, 240);
    EXPECT_FALSE(game->Find(InRow(kRows, 2, "rewardBack/rewardBtn")));

    // Opens the gift list of the row about to be claimed, so that the claim moves a row whose list
    // is open.
    Tap(InRow(kRows, 0, "rewardBack/giftBtn"));
    Tap(InRow(kRows, 0, "rewardBack/rewardBtn"));
    TakeReward();
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(DotOf(kButton), "1");
    // The rows now hold tiers 2, 3 and 1. Paths are built anew by InRow after the claim because an
    // index means a different tier than before.
    EXPECT_EQ(game->TextOf(InRow(kRows, 2, "Image/rewardIndex")), "1");
    EXPECT_FALSE(game->Find(InRow(kRows, 2, "rewardBack/rewardBtn")));

    const std::string gift = InRow(kRows, 1, "rewardBack/giftBtn");
    Tap(gift);
    // Row 1 is the tier at 30 stars, whose table entry "1,9|2,1|3,1" has three rewards. A second
    // tap hides the list again.
    EXPECT_EQ(game->At(gift + "/rewardDes/rewardList").ChildCount(), 3);
    Tap(gift);
    EXPECT_FALSE(game->Find(gift + "/rewardDes"));
}

TEST_F(StarRewards, TheLastTierEndsTheProgressBar) {
    OpenWith(30);
    EXPECT_EQ(game->TextOf(kPage + "TopArea/Text/maxImg/maxTxt"), "3");
    EXPECT_FALSE(game->Find(kPage + "TopArea/processArea"));
}

}  // namespace
