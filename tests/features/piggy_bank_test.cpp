/*
 * Fills the piggy bank, buys its stages and lets its week run out, checking the saved data against
 * the bank's page and its island button. Gold and purchases are recorded through the task manager
 * inside SaveTogether, as one change to the save. The bank has two stages, 5000 gold with shop id
 * 13 and 20000 with 14.
 */
#include "core/events/event_manager.h"
#include "engine/widgets/image.h"
#include "features/live_features_test.h"
#include "features/reward/game_get_reward_view.h"
#include "ui/page_mgr.h"

namespace {

class PiggyBank : public LiveFeaturesTest {
protected:
    const std::string kPage = "GamePiggyBankView/PanelArea/backGround/";

    static void PayIntoPiggyBank(float gold) {
        PlayMgr().SaveTogether([&](const Change& change) { TaskMgr().AddGoldToPiggyBank(change, gold); });
    }
    std::string Caption() const { return game->At(kPage + "buyBtn/price").Get<engine::Image>().GetSprite()->path; }
    // Stands in for a finished purchase: it is recorded first, then the reward page is shown, with
    // no items, and dismissed.
    void Credit(int shopId) {
        PlayMgr().SaveTogether([&](const Change& change) { TaskMgr().RecordPiggyPurchase(change, shopId); });
        PageMgr::ShowPage<GameGetRewardView>(GamePropItemData{RewardFromType::PiggyBankBuy, {}});
        TakeReward();
    }
};

TEST_F(PiggyBank, FillsToItsCapAndOffersEachStageOnce) {
    LaunchAt(kPlayer);
    PayIntoPiggyBank(4999);
    EXPECT_EQ(TaskMgr().GetPiggyRewardNum(), 0);
    // 4999 + 16000 = 20999, which is cut to the last stage's 20000. Both stages are now reached,
    // hence the 2 on the dot.
    PayIntoPiggyBank(16000);
    Restart();
    EXPECT_TRUE(game->Find(kPiggyButton + "/fullObj"));
    EXPECT_EQ(DotOf(kPiggyButton), "2");
    // The page may already be open after the restart, and then the button beneath it is not to be
    // tapped.
    if (!game->Shows("GamePiggyBankView")) Tap(kPiggyButton);
    EXPECT_EQ(game->TextOf(kPage + "GoldArea/Image/gold"), "20000");
    EXPECT_EQ(Caption(), "GUI/Atlas/GamePig/img_text_open");

    Credit(13);
    // Crediting the same stage twice counts once: the dot falls to 1, not to 0.
    Credit(13);
    EXPECT_EQ(Caption(), "GUI/Atlas/GamePig/img_text_open1");
    EXPECT_EQ(DotOf(kPiggyButton), "1");
    Credit(14);
    EXPECT_EQ(PlayMgr().GetPiggyBankData().BuyRewards, (std::vector{0, 1}));
    EXPECT_FALSE(game->Find(kPage + "buyBtn"));
    EXPECT_FALSE(game->Find(kPiggyButton + "/fullObj"));
}

TEST_F(PiggyBank, CountsItsLastDayAndEndsOnce) {
    LaunchAt(kPlayer);
    int ends = 0;
    engine::Object listener;
    EventManager::Add(Event::CLOSEPIGGYBANK, listener, [&] { ++ends; });
    const auto end = static_cast<double>(PlayMgr().GetPiggyBankData().StartTimeStamp) + 7 * kDay;
    Tap(kPiggyButton);
    // The day format is used above 24 hours. At exactly one day the text turns to hours, and the
    // last-day mark appears.
    for (const auto& [left, text] : {std::pair{kDay + 1, "01d 00h"}, {kDay, "24:00:00"}, {1., "00:00:01"}}) {
        engine::WallClock::Set(end - left);
        game->RunFrames(1);
        EXPECT_EQ(game->TextOf(kPage + "TimeArea/pigTime"), text);
        EXPECT_EQ(game->TextOf(kPiggyButton + "/timeObj/Image/time"), text);
        EXPECT_EQ(game->Find(kPage + "lastDay") != nullptr, left <= kDay);
    }
    // Runs well past the last second, so an end reported again on later frames would be counted.
    game->Run(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(game->Find(kPiggyButton));
    PayIntoPiggyBank(100);
    EXPECT_EQ(PlayMgr().GetPiggyBankData().SaveGold, 0);
}

}  // namespace
