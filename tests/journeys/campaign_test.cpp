/*
 * Plays each island's last level by taps from a prepared save, then reads the campaign's report to
 * see where the player ended up.
 */
#include "campaign/lib/campaign.h"

#include "data/util/island_levels.h"
#include "support/saves.h"

namespace {

class LastLevelOfIsland : public SavedGameTest, public testing::WithParamInterface<int> {};

TEST_P(LastLevelOfIsland, IsWonByTapsAndLeadsOn) {
    const int level = LevelsOfIsland(GetParam()).last;
    LaunchAt({.level = level, .tutorial = true});
    game->SetFrameSeconds(1.f / 20);
    Campaign campaign(*game);
    campaign.PlayThrough(level);

    const Campaign::Report& report = campaign.GetReport();
    // The min covers the last level of all, which has no successor, so its winner stays on it.
    EXPECT_EQ(report.days.back().level, std::min(level + 1, kLastLevel));
    EXPECT_EQ(report.sawEnding, level == kLastLevel);
    EXPECT_GT(report.days.front().collected, 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LastLevelOfIsland, testing::Range(1, kIslandCount + 1));

}  // namespace
