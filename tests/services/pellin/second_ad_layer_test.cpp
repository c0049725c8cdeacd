/*
 * Drives `PellinADService` and its ad units through loading, showing, failure and revenue.
 * `Outages` delays, fails or stalls the network's calls and counts them, while the results are
 * read from the events, the error log and the attribution journal. Settings have to be written
 * before `Start`, which starts the engine, then analytics and attribution, and the ad service
 * last.
 */
#include <gmock/gmock.h>

#include "services/analytics/analytics.h"
#include "services/attribution/attrio_service.h"
#include "services/pellin/pellin_ad_service.h"
#include "support/service_test.h"

using namespace OrloFramework;
using namespace OrloFramework::AD;
using namespace testing;

namespace {

class SecondAdLayer : public ServiceTest {
protected:
    static PellinADService& Service() { return PellinADService::Instance(); }
    // Throws if the service holds no unit of this type, as after a start without a rewarded ID.
    static ADUnit& Unit(EADType type = EADType::GameAD) { return *Service().PellinAdUnitItemMap.at(type); }

    void Start() {
        StartServices();
        Analytics::InitAnalytics();
        AttrioService::Instance().StartService();
        Service().StartService();
        game->RunFrames(2);
    }
};

TEST_F(SecondAdLayer, DoesNotStartWithoutARewardedId) {
    UseSettings(R"({"PellinSetting": {"pellinUnit": {"AndroidID": {"RewardedVideoID": ""}}}})"_json);
    Start();
    EXPECT_TRUE(Service().PellinAdUnitItemMap.empty());
    EXPECT_FALSE(Service().IsPellinSDKInitFinish());
    EXPECT_THAT(ErrorLog(), HasSubstr("Pellin广告模块没有设置ID"));
}

TEST_F(SecondAdLayer, GivesEachTestUnitItsOwnIdsAndEvents) {
    UseSettings(
        R"({"PellinSetting": {"initTestUnit": true, "testVNUnit": {"AndroidID": {"InterstitialID": "vn"}}}})"_json);
    Start();
    EXPECT_EQ(Service().PellinAdUnitItemMap.size(), 12u);
    Outages().Delay(Call::LoadInterstitial, 2);
    Unit(EADType::TestVN).RequestInterstitial();
    // The first load is still under way for two seconds, so this request adds no second
    // `iads_load`.
    Unit(EADType::TestVN).RequestInterstitial();
    // `TestVN` has only an interstitial ID, so this ends in the error log instead of borrowing
    // another unit's ID.
    Unit(EADType::TestVN).RequestRewardedVideo();
    game->Run(3);
    EXPECT_THAT(Events(),
                ElementsAre(R"(iads_load {"item_name":"vn"})", R"(iads_loaded {"item_name":"vn","duration":"2000"})"));
    EXPECT_TRUE(Unit(EADType::TestVN).IsInterstitialReady() && !Unit().IsInterstitialReady());
    EXPECT_THAT(ErrorLog(), HasSubstr("[Pellin.ADUnit]:: 为空"));
}

TEST_F(SecondAdLayer, ReloadsAfterEachVideoAndReportsRevenueFromOneCentOn) {
    Start();
    int rewards = 0;
    Service().rewardedVideo = {.category = "Test", .rewardAction = [&] { ++rewards; }};
    Unit().RequestRewardedVideo();
    // Each video earns 0.004. The sum stands at 0.004, then 0.008, and at 0.012 it passes 0.01, is
    // reported as one event and starts again from 0.
    for (const float gathered : {0.004f, 0.008f, 0.f}) {
        // Only the first video is requested by the test; waiting for the next two proves that the
        // unit reloads itself.
        ASSERT_TRUE(game->RunUntil([] { return Unit().IsRewardedVideoReady(); }));
        Unit().ShowRewardVideo();
        Tap("Sandbox/Panel/Btn_Confirm");
        EXPECT_FLOAT_EQ(Service().TchAD001RevValue(), gathered);
    }
    // The reward action runs for the first video only, though all three report a reward event.
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(Events("rads_rewarded"), SizeIs(3));
    EXPECT_THAT(Events("tch_ad_rev_roas_001"), ElementsAre(HasSubstr(R"("currency":"USD","value":0.012)")));
    EXPECT_THAT(Journal("attribution"), HasSubstr(R"("adRevenue":"pellin","payload":"{\"id\":\"3\",\"adunit_id\")"));

    // Revenue that is not a number must end in the error log, not in an exception.
    platform::AdNetwork::Get().impressionTracked.Raise("unit", R"({"publisher_revenue":"much"})");
    EXPECT_THAT(ErrorLog(), HasSubstr("转换json数据出错"));
}

TEST_F(SecondAdLayer, RetriesOnceTenSecondsAfterAnyNumberOfFailures) {
    Start();
    Outages().Fail(Call::LoadInterstitial, 1);
    Unit().RequestInterstitial();
    game->Run(5);
    // The retry now gets no answer, so neither a success nor a new failure can disturb the count.
    Outages().Stall(Call::LoadInterstitial);
    platform::AdNetwork::Get().interstitial.failed.Raise(Unit().InterstitialID, "again");
    game->Run(4.9);
    EXPECT_EQ(Outages().Count(Call::LoadInterstitial), 1);
    game->Run(20);
    // Both failures, at about 0 s and 5 s, have had more than ten seconds by now. Two loads in all
    // mean that they shared one retry.
    EXPECT_EQ(Outages().Count(Call::LoadInterstitial), 2);
    EXPECT_THAT(ErrorLog(), HasSubstr("sandbox-interstitial OnInterstitialFailedEvent, error:NoFill"));
}

TEST_F(SecondAdLayer, ShowsHidesAndDestroysItsBanner) {
    Start();
    const auto showsAfter = [this](void (ADUnit::*operation)()) {
        (Unit().*operation)();
        game->RunFrames(2);
        return game->Tree().dump().find("SandboxBanner") != std::string::npos;
    };
    EXPECT_TRUE(showsAfter(&ADUnit::HideBanner)) << "there was none, so one is requested";
    game->TapAt({960, 1040});
    EXPECT_THAT(Events("bads_clk"), SizeIs(1));
    EXPECT_FALSE(showsAfter(&ADUnit::HideBanner));
    EXPECT_TRUE(showsAfter(&ADUnit::ShowBanner));
    EXPECT_FALSE(showsAfter(&ADUnit::DestroyBanner));
    // Hiding and showing reuse the loaded banner, so the request made by the first `HideBanner`
    // stays the only load.
    EXPECT_EQ(Outages().Count(Call::LoadBanner), 1);
}

}  // namespace
