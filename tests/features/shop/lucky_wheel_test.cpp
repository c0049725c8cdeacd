/*
 * Checks how rolls map to wheel segments, then plays the wheel page with tickets and with sandbox
 * purchases. The fixture swaps in a wheel table with known amounts before a test launches the
 * game, so the gold gained tells which segment was paid. Free spins are judged by comparing that
 * gain with the label under the pointer. Paid spins are followed through late answers, closed
 * pages and restarts, where gold, tickets and the store's pending transactions must agree.
 */
#include <cmath>
#include <set>

#include <glm/trigonometric.hpp>

#include "data/storage/storage_tool.h"
#include "engine/widgets/text.h"
#include "features/reward/game_get_reward_view.h"
#include "features/shop/store_test.h"
#include "features/wheel/wheel_prizes.h"
#include "map/path/open_level.h"
#include "ui/page_mgr.h"

using namespace testing;

namespace {

// The third number of a segment is its width, and widths add up from the left. Here 1 to 10 falls
// in segment 1, 11 to 30 in segment 3 and 31 to 90 in segment 4. Segment 2 has width 0 and is
// never hit, and 100 lies past the total of 90, so it takes the last.
TEST(WheelPrizes, ARollTakesTheSegmentThatItFallsInOrTheLast) {
    const auto segments = ParseSegments("1,5,10|1,6,0|1,7,20|1,8,60");
    for (const auto& [roll, id] : {std::pair(1, 1), {10, 1}, {11, 3}, {30, 3}, {31, 4}, {90, 4}, {100, 4}}) {
        EXPECT_EQ(SegmentOfRoll(segments, roll).RollId, id) << roll;
    }
}

class LuckyWheel : public StoreTest {
protected:
    static constexpr int kPaidPrize = 7000;

    const std::string kPage = "GameLuckRollView/AdaptScreen/";
    const std::string kSpin = kPage + "GameRoll/GameRollInfo/Btn_Start";

    // The free widths add up to 100 and the amounts 1 to 8 are all different, so a gain names its
    // segment. On the paid wheel only the third segment has a width, which makes 7000 certain.
    LuckyWheel() {
        ReplaceAsset("Data/HeldraLuckyRollConfig.tsv",
                     "id\trollData\tcostRollData\n"
                     "2\t1,1,12|1,2,13|1,3,12|1,4,13|1,5,12|1,6,13|1,7,12|1,8,13\t"
                     "1,100,0|1,200,0|1,7000,100|1,400,0|1,500,0|1,600,0|1,700,0|1,800,0\n");
    }

    // Skipping is turned off in the save, so that a spin really turns the wheel.
    void OpenWheel(int tickets) {
        LaunchAt(kPlayer, [=](PreparedSave& save) {
            save.player.PlayerFreeLuckCard = tickets;
            save.player.PlayerFirstAnalyticsData->LuckSkip = false;
        });
        Tap(kIsland + "Btn_LuckRoll");
    }

    // Switches to the paid wheel first, and gives the page a second before the spin is tapped and
    // confirmed in the sandbox.
    void BuyASpin() {
        Tap(kPage + "Btn_Change");
        game->Run(1);
        Tap(kSpin);
        Tap(kConfirm);
    }

    std::vector<const engine::Node*> Labels() const {
        std::vector<const engine::Node*> labels;
        for (const engine::Node* segment : game->At(kPage + "GameRoll/roll").Children()) {
            labels.push_back(&segment->At("rewardNum"));
        }
        return labels;
    }

    /// The label that stands right below the pointer; empty if none does.
    std::string UnderThePointer() const {
        // A label on the far side can be in line with the pointer too; the bound on y keeps it
        // out.
        const engine::Vec2 pointer = game->At(kPage + "GameRoll/pointer").WorldPosition();
        for (const engine::Node* label : Labels()) {
            const engine::Vec2 offset = label->WorldPosition() - pointer;
            if (std::abs(offset.x) < 10 && offset.y > -300) return label->Get<engine::Text>().GetText();
        }
        return {};
    }

    /// Every amount on the wheel reads the right way up.
    void ExpectUprightLabels() const {
        // Without this count, a wheel with no labels would pass the loop below.
        ASSERT_EQ(Labels().size(), 8u);
        for (const engine::Node* label : Labels()) {
            // The y part of a unit vector is the cosine of the tilt, so 0.99 allows about 8
            // degrees to either side.
            const engine::Vec2 up = glm::normalize(label->WorldTransform().yAxis);
            EXPECT_GT(up.y, 0.99f) << label->Get<engine::Text>().GetText() << " is turned by "
                                   << glm::degrees(std::atan2(-up.x, up.y)) << " degrees";
        }
    }
};

TEST_F(LuckyWheel, StopsWithItsPointerOnThePrizeThatItPaysWithEveryAmountUpright) {
    constexpr int kTickets = 80;
    OpenWheel(kTickets);
    std::set<int> prizes;
    // Ends as soon as all eight prizes were seen; 80 tickets leave ample room for segments that
    // are 12 or 13 wide out of 100.
    for (int spin = 1; spin <= kTickets && prizes.size() < 8; ++spin) {
        // Alternates normal frames with long ones of 0.3 seconds, since the stop must not depend
        // on the frame length.
        game->SetFrameSeconds(spin % 2 ? Driver::kFrameSeconds : 0.3f);
        const int before = Gold();
        Tap(kSpin);
        EXPECT_EQ(game->TextOf(kPage + "GameRoll/GameRollInfo/costInfo/costNum"),
                  "X" + std::to_string(kTickets - spin));
        WaitForPage("GameGetRewardView");
        // Read before the reward is taken: the gold is already there when the reward page shows.
        EXPECT_EQ(UnderThePointer(), std::to_string(Gold() - before));
        ExpectUprightLabels();
        prizes.insert(Gold() - before);
        Tap(kTake);
    }
    EXPECT_EQ(prizes.size(), 8u);
}

TEST_F(LuckyWheel, TheLittleWheelOnItsButtonStopsOnlyOnTheFirstSixSegments) {
    OpenWheel(0);
    const engine::Node& wheel = game->At(kPage + "Btn_Change/toPaid/wheel");
    game->SetFrameSeconds(0.25f);
    std::set<int> stops;
    float last = wheel.Angle();
    // Watches for ten minutes of game time. Two equal angles in a row mean a stop: -65 degrees
    // gives (65 - 20) / 45 = 1, and -290 gives 6.
    for (int sample = 0; sample < 1200; ++sample) {
        game->Run(0.5);
        const float angle = wheel.Angle();
        // At rest for five seconds, at 45 degrees a segment from 20 degrees past the pointer.
        if (angle == last) stops.insert(static_cast<int>(std::lround((-angle - 20) / 45)));
        last = angle;
    }
    EXPECT_THAT(stops, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(LuckyWheel, IgnoresItsButtonsWhileItTurnsAndNeedsATicket) {
    OpenWheel(2);
    game->Run(1);
    EXPECT_TRUE(game->Find(kPage + "luckTips"));
    Tap(kSpin);
    // Of two tickets one must be left afterwards, so the second tap on spin may not start another
    // turn, nor may the others switch or close the page.
    for (const std::string& button : {kSpin, kPage + "Btn_Change", kPage + "Btn_Close"}) Tap(button);
    Tap(kTake);
    EXPECT_EQ(PlayMgr().GetPlayerLuckFree(), 1);
    EXPECT_FALSE(game->Find(kPage + "luckTips"));

    Tap(kPage + "ShowTog");
    Tap(kSpin);
    EXPECT_TRUE(game->Shows("GameGetRewardView")) << "The spin is skipped";
    Tap(kTake);
    const int won = Gold();
    // The second ticket went on the skipped spin, so this one has none and must bring up a notice
    // instead of gold.
    Tap(kSpin);
    EXPECT_TRUE(game->Shows("GameCommonView"));
    EXPECT_EQ(Gold(), won);
}

// The wheel only shows a prize that its purchase has paid, so the app may end while it turns.
TEST_F(LuckyWheel, APaidSpinIsPaidWithItsPurchaseAndCostsNoTicket) {
    OpenWheel(1);
    BuyASpin();
    game->Run(1);
    ASSERT_TRUE(game->Shows("GameLuckRollView"));
    EXPECT_FALSE(game->Shows("GameGetRewardView")) << "still turning";
    EXPECT_EQ(Gold(), kPaidPrize);
    // The transaction is counted only after the save is flushed and one more frame has run.
    StorageTool::Flush();
    game->RunFrames(1);
    EXPECT_EQ(Pending(), 0);
    Restart();
    game->Run(1);
    EXPECT_EQ(Gold(), kPaidPrize);
    EXPECT_EQ(PlayMgr().GetPlayerLuckFree(), 1);
    EXPECT_FALSE(game->Shows("GameGetRewardView"));
}

TEST_F(LuckyWheel, AnIslandGiftCollectedOverTheWheelOpensTheLevelAndClosesTheWheel) {
    OpenWheel(1);
    // As the island's gift guide shows it; collecting it opens the start page, which closes the wheel.
    PageMgr::ShowPage<GameGetRewardView>(GamePropItemData{RewardFromType::IslandGift, {{PropItemType::Gold, 5}}});
    Tap(kTake);
    game->Run(1);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView", "GameStartView"));
}

TEST_F(LuckyWheel, APaidSpinPaysOnceWhateverBecomesOfThePage) {
    // Delays the report of the purchase, gets the loading mask out of the way, and leaves the paid
    // wheel before the answer comes.
    const auto answerLate = [&](const std::string& meanwhile) {
        Outages().Delay(Call::PurchaseReport, 12);
        BuyASpin();
        Tap("MaskLoadingView/cancelBtn");
        Tap(kPage + meanwhile);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"closed before the answer", [&] { answerLate("Btn_Close"); }},
        {"on the free wheel again", [&] { answerLate("Btn_Change"); }},
        {"closed by the start page", [&] { BuyASpin(), game->Run(1), ShowStartPage(kPlayer.level); }}};
    for (const auto& [name, play] : cases) {
        SCOPED_TRACE(name);
        OpenWheel(0);
        play();
        // The limit of 20 has to stay above the delay of 12 in answerLate.
        WaitForPage("GameGetRewardView", 20);
        Tap(kTake);
        // A restart would deliver an unfinished transaction again, so a second payment would show
        // in the gold.
        RestartAndSettle();
        EXPECT_EQ(Gold(), kPaidPrize);
        EXPECT_EQ(Pending(), 0);
        Quit();
    }
}

}  // namespace
