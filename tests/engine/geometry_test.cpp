/*
 * Checks that whole quarter turns give exact axes, with no rounding left from sine and cosine, and
 * that a turn in between is right to within a small error.
 */
#include "engine/core/geometry.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Geometry, WholeQuarterTurnsAreExact) {
    struct Case {
        float degrees;
        Vec2 xAxis, yAxis;
    };
    // With scale {2, 3}, a turn of 90 takes {2, 0} to {0, 2} and {0, 3} to {-3, 0}. Turns of 450
    // and -720 must fold onto 90 and 0.
    const Case cases[] = {{0, {2, 0}, {0, 3}},   {90, {0, 2}, {-3, 0}},  {180, {-2, 0}, {0, -3}},
                          {360, {2, 0}, {0, 3}}, {-90, {0, -2}, {3, 0}}, {-720, {2, 0}, {0, 3}},
                          {450, {0, 2}, {-3, 0}}};
    for (const Case& turn : cases) {
        const Transform transform = Transform::From({5, 6}, turn.degrees, {2, 3});
        EXPECT_EQ(transform.xAxis, turn.xAxis) << turn.degrees;
        EXPECT_EQ(transform.yAxis, turn.yAxis) << turn.degrees;
        EXPECT_EQ(transform.origin, Vec2(5, 6));
    }
    const Transform between = Transform::From({}, 30, {1, 1});
    EXPECT_NEAR(between.xAxis.x, std::sqrt(3.f) / 2, 1e-6f);
    EXPECT_NEAR(between.xAxis.y, 0.5f, 1e-6f);
}
