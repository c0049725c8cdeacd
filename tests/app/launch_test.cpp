/*
 * Launches the game under a simulated platform and checks how loading ends: on time, once, and
 * whatever the cloud check does. Faults and settings are put in place before the launch, so that
 * the boot meets them; then frames or seconds are run and the open pages, events and stored values
 * are read.
 */
#include <gmock/gmock.h>

#include "app/loading_mgr.h"
#include "core/events/event_manager.h"
#include "core/heldra_center.h"
#include "engine/core/time.h"
#include "engine/files/preferences.h"
#include "platform/sandbox/outages.h"
#include "support/service_test.h"

using namespace testing;
using platform::Call;
using platform::Outages;

namespace {

using Boot = GameTest;
using BootReports = ServiceTest;

TEST_F(Boot, TheLoadingPageFillsInAHundredFramesAndGivesWayToTheIsland) {
    StartEngine();
    int completions = 0;
    engine::Object listener;
    // Added before Start, so that no completion can slip by uncounted.
    EventManager::Add(Event::LOADINGCOMPLETED, listener, [&] { ++completions; });
    game->Start();
    game->RunFrames(99);
    EXPECT_THAT(game->Pages(), ElementsAre("GameLoadingView"));
    // A full bar is 750 wide at 7.5 a frame, so 99 frames make 742.5.
    EXPECT_FLOAT_EQ(game->At("GameLoadingView/backGround/processBack/process").Size().x, 742.5f);
    game->RunFrames(1);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView"));
    game->Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine::Preferences::GetString("Heldra_game_version"), "1.6.1");
}

TEST_F(Boot, GoesOnOnceWhateverTheCloudPlatformDoes) {
    const std::function<void(Outages&)> troubles[] = {[](Outages& outages) { outages.Fail(Call::CloudCheck); },
                                                      [](Outages& outages) { outages.Stall(Call::CloudCheck); },
                                                      [](Outages& outages) { outages.Delay(Call::CloudCheck, 3); }};
    for (const auto& trouble : troubles) {
        StartEngine();
        // The trouble has to be set between StartEngine and Launch, or the cloud check could be
        // over before it applies.
        trouble(Outages::Get());
        Launch();
        const LoadingMgr* first = LoadingMgr::Inst();
        EXPECT_TRUE(first);
        game->Run(3);
        // The delayed answer falls due within these 3 seconds; a second start of loading would
        // show as another LoadingMgr.
        EXPECT_EQ(LoadingMgr::Inst(), first);
        EXPECT_TRUE(game->Shows("GameIsLandView"));
        Quit();
    }
}

TEST_F(BootReports, ALateCloudPlatformStillHearsOfTheScreen) {
    StartEngine();
    Outages().Delay(Call::CloudCheck, 3);
    Launch();
    game->Run(3);
    EXPECT_THAT(Events("screen_adapt"), SizeIs(1));
}

TEST_F(Boot, TheLoadTimeOutIsRaisedOnce) {
    Launch();
    std::vector<double> times;
    engine::Object listener;
    EventManager::Add(Event::LOADSCENETIMEOUT, listener, [&] { times.push_back(engine::Time::Now()); });
    game->SetFrameSeconds(0.25f);
    game->Run(70);
    // 70 seconds leave room for a second time-out at 60, which would add an element and fail the
    // match. The tolerance of 0.4 covers a frame of 0.25.
    EXPECT_THAT(times, ElementsAre(DoubleNear(30, 0.4)));
}

TEST_F(Boot, ThePlayersBuildShowsNoToolsAndIgnoresTheTestFlags) {
    UseSettings({{"TESTOPEN", true}, {"TESTOPENCON", true}});
    Launch();
    EXPECT_FALSE(HeldraCenter::GetInstance().TESTOPEN);
    EXPECT_THAT(game->Pages(), ElementsAre("GameIsLandView"));
    EXPECT_THAT(game->Tree().dump(), Not(HasSubstr("Reporter")));
}

}  // namespace
