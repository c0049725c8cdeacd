/*
 * Checks the frame rate readout against frames of a known length, and the error window by tapping
 * it at fixed pixels and reading the state it shares through DebugManager.
 */
#include <gmock/gmock.h>

#include "devtools/overlays/debug_manager.h"
#include "devtools/overlays/frame_rate.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/game_test.h"

using namespace engine;
using namespace testing;

namespace {

using Overlays = GameTest;

TEST_F(Overlays, TheFrameRateIgnoresTheTimeScale) {
    StartEngine();
    // Scaled time stands still at 0, so the meter must count real frame time: 1000 / 28 gives the
    // 35.71 ms.
    Time::SetScale(0);
    game->SetFrameSeconds(1.f / 28);
    FrameMeter meter;
    ASSERT_TRUE(game->RunUntil([&] { return Time::FrameCount() > 0 && meter.Tick(); }));
    EXPECT_EQ(FPS::Readout(meter.fps), "FPS:28.00 \nM S:35.71");
    // The limits 30 and 50 themselves belong to the better colour.
    EXPECT_EQ(FPS::ColorOf(29.9f), kRed);
    EXPECT_EQ(FPS::ColorOf(30), (Color{1, 1, 0}));
    EXPECT_EQ(FPS::ColorOf(50), (Color{0, 1, 0}));
}

TEST_F(Overlays, TheErrorWindowTakesItsOwnTapsAndNoOthers) {
    StartEngine();
    Node::Create("tools").Add<DebugManager>();
    const DebugManager::Shared& state = DebugManager::State();
    for (int i = 0; i < 3; ++i) DebugManager::Switch();
    DebugManager::Log("错误");
    EXPECT_THAT(state.errorInfoList, ElementsAre("2", "错误"));

    game->RunFrames(3);
    // TapAt names the node that took the tap; once the window is off, the same point gives no
    // name.
    EXPECT_EQ(game->TapAt({400, 400}), "OverlayHost");
    game->TapAt({40, 120});
    EXPECT_THAT(state.errorInfoList, IsEmpty());
    game->TapAt({40, 65});
    EXPECT_FALSE(state.DebugInfo);
    EXPECT_EQ(game->TapAt({400, 400}), "");
}

}  // namespace
