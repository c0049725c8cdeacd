#include <gtest/gtest.h>

#include "engine/render/frame_clock.h"
#include "engine/render/scene_renderer.h"

using namespace engine;

namespace {

TEST(FrameHold, ShowsTheFrameBeforeForAtMostHalfASecondAtAnyFrameRate) {
    for (const double rate : {30.0, 60.0, 120.0}) {
        SCOPED_TRACE(rate);
        FrameClock clock;
        FrameHold hold;
        // Frames whose pictures are still decoded: held until half a second has passed, then shown as they are.
        int held = 0;
        for (clock.Tick(1 / rate); hold.Holds(false, clock); clock.Tick(1 / rate)) ASSERT_LT(++held, 1000);
        EXPECT_NEAR(held / rate, FrameHold::kLongestSeconds, 1.01 / rate);
        // The next frame still waiting is held again; one that draws everything is shown at once.
        clock.Tick(1 / rate);
        EXPECT_TRUE(hold.Holds(false, clock));
        clock.Tick(1 / rate);
        EXPECT_FALSE(hold.Holds(true, clock));
    }
}

}  // namespace
