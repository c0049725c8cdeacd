/*
 * Plays the hourly free coins through the island page: open the daily page, tap collect, choose in
 * the confirmation page, take the reward. Time passes in three ways that the countdown must treat
 * alike: running frames, skipping the clock, and skipping it while the game is paused. The tests
 * read the result from the gold, the clock text, the collect button and the dot on the island
 * button.
 */
#include "engine/widgets/button.h"
#include "features/live_features_test.h"
#include "platform/sandbox/outages.h"

namespace {

using platform::Call;
using platform::Outages;

class FreeCoins : public LiveFeaturesTest {
protected:
    const std::string kCollect = kCoins + "freeCoins/collectBtn";

    void Open() {
        Tap(kIsland + "Btn_FreeCoins");
        WaitForPage("GameDailyView");
    }
    void Close() { Tap(kCoins + "colseBtn"); }
    // Collecting takes two taps: the first brings up the confirmation page, the second presses the
    // given button on it.
    void Collect(const std::string& choice) {
        Tap(kCollect);
        Tap(choice);
    }
    bool IsReady() const { return game->At(kCollect).Get<engine::Button>().interactable; }
    /// "00:40" for forty minutes and some seconds.
    std::string Clock() const { return game->TextOf(kCoins + "freeCoins/freePanel/time").substr(0, 5); }
    // The clock moves between Pause and Resume, so the game meets the elapsed time on its return
    // and not frame by frame.
    void AwayFor(double seconds) {
        game->Pause();
        game->Skip(seconds);
        game->Resume();
    }
};

TEST_F(FreeCoins, CountDownOnThePageAndBecomeReady) {
    LaunchAt(kPlayer);
    Open();
    Collect(kClaim);
    TakeReward();
    EXPECT_EQ(Gold(), kFreeCoins);
    EXPECT_EQ(game->TextOf(kCoins + "freeCoins/freePanel/time"), "01:00:00");
    EXPECT_EQ(DotOf(kIsland + "Btn_FreeCoins"), "");
    // Leaves about 5 s of the hour. Running 2 s is still too early, and 5 s more passes the end.
    AwayFor(kHour - 5);
    game->Run(2);
    EXPECT_FALSE(IsReady());
    game->Run(5);
    EXPECT_TRUE(IsReady());
    Close();
    EXPECT_EQ(DotOf(kIsland + "Btn_FreeCoins"), "1");
}

TEST_F(FreeCoins, PausesAndRestartsNeitherLengthenNorRestartTheCountdown) {
    LaunchAt(kPlayer);
    Open();
    Collect(kClaim);
    // The reward page is left without a tap on its button, yet the gold checked below is there:
    // the coins are paid before the page is shown.
    Restart();  // at the reward page
    AwayFor(570);
    game->Skip(600);
    AwayFor(0);
    game->Skip(600);
    Restart();
    Open();
    EXPECT_EQ(Gold(), kFreeCoins);
    ASSERT_FALSE(IsReady());
    // 570 + 600 + 600 = 1770 s have gone, which leaves 1830 s, or 00:30:30. The 30 spare seconds
    // absorb the time that taps and restarts take.
    EXPECT_EQ(Clock(), "00:30");
    Close();

    game->Skip(kHour);
    AwayFor(1);
    AwayFor(1);
    Restart();
    Open();
    EXPECT_TRUE(IsReady());
}

TEST_F(FreeCoins, AnAdTriplesTheFirstItemOnlyWhenWatchedToItsEnd) {
    LaunchAt(kPlayer);
    // The multiplier applies to the gold alone: a finished ad gives 300 instead of 100, while the
    // undo card stays at one in all three cases.
    const struct {
        const char* name;
        std::function<void()> watch;
        int gold;
    } cases[] = {{"finished",
                  [&] {
                      Collect(kWatch);
                      Tap("Sandbox/Panel/Btn_Confirm");
                  },
                  3 * kFreeCoins},
                 {"left early",
                  [&] {
                      Collect(kWatch);
                      Tap("Sandbox/Panel/Btn_Cancel");
                  },
                  kFreeCoins},
                 {"failed",
                  [&] {
                      Outages::Get().Fail(Call::ShowAd, 1);
                      Collect(kWatch);
                  },
                  kFreeCoins}};
    for (const auto& ad : cases) {
        SCOPED_TRACE(ad.name);
        const int gold = Gold(), undos = PlayMgr().GetPlayerBackCard();
        Open();
        ad.watch();
        TakeReward();
        EXPECT_EQ(Gold() - gold, ad.gold);
        EXPECT_EQ(PlayMgr().GetPlayerBackCard() - undos, 1);
        EXPECT_FALSE(IsReady());
        Close();
        // Lets the countdown run out, so that the next case finds the button ready again.
        game->Skip(kHour + 1);
    }
}

TEST_F(FreeCoins, StayOnOfferWithoutAnAdOrAChoice) {
    StartEngine();
    // Set before the launch, so that loading an ad already fails when the game starts.
    Outages::Get().Fail(Call::LoadRewarded);
    LaunchAt(kPlayer);
    Open();
    Collect(kWatch);
    // Collect taps the collect button again first, so the failed attempt to watch must have left
    // it within reach.
    Collect("GameADConfirmView/PanelArea/backGround/Btn_Close");
    game->Run(1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(game->CanTap(kCollect));
}

}  // namespace
