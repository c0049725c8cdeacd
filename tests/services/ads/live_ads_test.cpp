/*
 * Plays rewarded and interstitial ads through the sandbox panel and checks callbacks, logged
 * events and the timing of reloads. The Show helpers pass callbacks that append a word to one
 * list, so a test reads the order in which the caller was told. Outages are set before the step
 * they should hit, and a load is requested again once an ad closes or fails, which is what Pauses
 * measures.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "platform/ads/ad_mediation.h"
#include "services/ads/game_medra_manager.h"
#include "support/service_test.h"

using namespace testing;

namespace {

constexpr char kConfirm[] = "Sandbox/Panel/Btn_Confirm";
constexpr char kCancel[] = "Sandbox/Panel/Btn_Cancel";

class LiveAds : public ServiceTest {
protected:
    LiveAds() { Prepare({.level = 5}); }

    static GameMedraManager& Ads() { return *GameMedraManager::Instance(); }

    void ShowRewarded() {
        // The frames before the call give a requested ad time to load; those after it let the
        // panel or a failure arrive.
        game->RunFrames(3);
        Ads().ShowRewardedAD(
            "Category", "Name", [this] { heard.push_back("reward"); },
            [this](const std::string& reason) { heard.push_back(reason); }, [this] { heard.push_back("dismiss"); });
        game->RunFrames(2);
    }

    void ShowInterstitial() {
        const auto note = [this](std::string what) {
            // The word is copied into the callback, which outlives this helper. A click on type 2
            // is noted as "click2".
            return [this, what](int type) { heard.push_back(what + std::to_string(type)); };
        };
        game->RunFrames(3);
        Ads().ShowInterstitialAD("LevelEndAD", 2, note("shown"), note("fail"), note("click"), note("hide"),
                                 note("noAd"));
        game->RunFrames(2);
    }

    /// The whole seconds between the next load requests.
    std::vector<int> Pauses(Call load, int count) {
        std::vector<int> pauses;
        for (int i = 0; i < count; ++i) {
            const double from = engine::Time::Now();
            // The count is captured anew in each round, so the wait ends at the next request. The
            // limit of 70 lies above the longest pause expected, 64.
            game->RunUntil([load, seen = Outages().Count(load)] { return Outages().Count(load) > seen; }, 70);
            pauses.push_back(static_cast<int>(std::lround(engine::Time::Now() - from)));
        }
        return pauses;
    }

    Texts heard;
};

TEST_F(LiveAds, PayOnlyForAnAdThatRanToItsEnd) {
    Launch();
    ShowRewarded();
    EXPECT_EQ(game->Pages().back(), "Sandbox");
    EXPECT_FALSE(game->Shows("MaskLoadingView"));
    game->Run(4);
    // The ad has not run to its end yet, so closing it now must give a dismissal without a reward.
    EXPECT_FALSE(game->CanTap(kConfirm));
    Tap(kCancel);
    EXPECT_THAT(heard, ElementsAre("dismiss"));

    for (int watched = 1; watched <= 2; ++watched) {
        heard.clear();
        ShowRewarded();
        Tap(kConfirm);
        EXPECT_THAT(heard, ElementsAre("reward", "dismiss"));
    }
    EXPECT_FALSE(game->Shows("Sandbox"));
    EXPECT_THAT(Events("rads_rewarded"), SizeIs(2));
    // Two rewards were earned, but the first_ event goes out for the first one alone.
    EXPECT_THAT(Events("first_"),
                ElementsAre(R"(first_rads_rewarded {"item_category":"Category","item_name":"Name"})"));
}

TEST_F(LiveAds, TellTheCallerOfAnInterstitialUntilItClearsItsCallbacks) {
    Launch();
    ShowInterstitial();
    Tap("Sandbox/Panel/cards");
    Tap(kConfirm);
    Outages().Fail(Call::ShowAd);
    ShowInterstitial();
    EXPECT_THAT(heard, ElementsAre("click2", "hide2", "fail2"));
    EXPECT_THAT(Events("iads_close"),
                ElementsAre(R"(iads_close {"item_category":"LevelEndAD","item_name":"LevelEndAD"})"));

    Ads().ClearInterCallBack();
    // A load failure raised after the clearing must not reach the old callbacks, so the list stays
    // at three.
    platform::AdMediation::Get().interstitial.loadFailed.Raise("unit", {});
    EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(LiveAds, AreNotReadyWhileTheServiceIsSilent) {
    Outages().Stall(Call::AdStart);
    Launch();
    ShowRewarded();
    ShowInterstitial();
    // The interstitial tells its caller there is no ad, while the rewarded one calls nothing back
    // and shows a message instead.
    EXPECT_THAT(heard, ElementsAre("noAd2"));
    EXPECT_THAT(game->Tree().dump(), HasSubstr("Ads not ready"));
    EXPECT_FALSE(game->Shows("MaskLoadingView"));
}

TEST_F(LiveAds, LoadTheNextAdAfterOneFailedToShowOrItsCallbackThrew) {
    Launch();
    Outages().Fail(Call::ShowAd, 1);
    ShowRewarded();
    EXPECT_THAT(heard, ElementsAre("OnRewardedAdFailedToDisplayEvent"));
    EXPECT_THAT(ErrorLog(), HasSubstr("OnRewardedAdFailedToDisplayEvent AdLoadFailureInfo:"));
    EXPECT_FALSE(game->Shows("MaskLoadingView"));

    game->RunFrames(2);
    // The reward and failure callbacks are empty and the dismissal throws; the next ad must load
    // all the same.
    Ads().ShowRewardedAD("Category", "Name", {}, {}, [] { throw std::runtime_error("gone"); });
    Tap(kCancel);
    game->RunFrames(2);
    EXPECT_TRUE(Ads().IsRewardedADReady());
    EXPECT_THAT(TakeFaults(), ElementsAre("gone"));
}

TEST_F(LiveAds, WaitLongerAfterEachFailedLoad) {
    Launch();
    game->SetFrameSeconds(0.1f);
    game->Run(1);
    Outages().Fail(Call::LoadRewarded, 4);
    ShowRewarded();
    Tap(kCancel);
    // The request made on closing fails, then those after 2, 4 and 8 seconds. That uses up the
    // four failures, and the last pause stays at the cap of 8.
    EXPECT_THAT(Pauses(Call::LoadRewarded, 4), ElementsAre(2, 4, 8, 8));
    // The load at launch, the one on closing and four retries make six.
    EXPECT_THAT(Events("rads_load "), SizeIs(6));

    ShowRewarded();
    Outages().Fail(Call::LoadRewarded, 1);
    Tap(kCancel);
    // A load succeeded in between, which puts the pause back to 2.
    EXPECT_THAT(Pauses(Call::LoadRewarded, 1), ElementsAre(2));

    Outages().Fail(Call::LoadInterstitial, 7);
    ShowInterstitial();
    Tap(kCancel);
    // Interstitials double up to a cap of 64 instead of 8.
    EXPECT_THAT(Pauses(Call::LoadInterstitial, 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_THAT(Events("iads_load "), SizeIs(2));
}

TEST_F(LiveAds, AskForConsentWhereItAppliesAndShowTheirStateInTheDebugger) {
    Outages().Stall(Call::AdStart);
    Launch();
    platform::AdMediation& sdk = platform::AdMediation::Get();
    // The real start is stalled, so the test raises the answer itself; the debugger therefore
    // still reports that nothing has started.
    sdk.initialized.Raise(platform::AdMediation::Consent::Applies);
    Tap(kConfirm);
    sdk.ShowMediationDebugger();
    EXPECT_THAT(game->TextOf("Sandbox/Panel/text"), HasSubstr("Started: false\nConsent: true"));
}

}  // namespace
