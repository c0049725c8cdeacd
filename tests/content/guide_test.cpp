/*
 * Checks that the guide table agrees with the steps named in the code, with the levels at which
 * features open and with the start of each island. A step's enum value doubles as its row id,
 * which is why the first test pins the numbering. Steps that could meet on the same screen are
 * passed as one group to a helper that wants a different level for each.
 */
#include "content/content_test.h"
#include "features/guide/guide_step.h"

using namespace testing;
using enum GuideStep;

namespace {

constexpr int kLastScriptedLevel = 3;

class GuideContent : public Content {
protected:
    static const HeldraGuideConfig& Row(GuideStep step) {
        return Required(Tables().GetGuideByID(static_cast<int>(step)), static_cast<int>(step));
    }

    // The set lives for one call, so only steps in the same list are kept apart; two lists may
    // share a level. The level must be matched with "=", as a range could overlap another step
    // even when the numbers differ.
    static void ExpectLevelsOfTheirOwn(const std::vector<GuideStep>& steps) {
        std::set<int> levels;
        for (GuideStep step : steps) {
            const HeldraGuideConfig& row = Row(step);
            EXPECT_EQ(row.equals, "=") << Cell(row, row.equals);
            EXPECT_THAT(row.showInLevel, AllOf(Gt(1), Le(kLastLevel))) << Cell(row, row.showInLevel);
            EXPECT_TRUE(levels.insert(row.showInLevel).second) << Cell(row, row.showInLevel);
        }
    }
};

TEST_F(GuideContent, OnlyStepsThatPlayClosesAreSpotlightsAndOnlyTheLockedWheelLoops) {
    ExpectNumbered(Tables().GetGuideList(), static_cast<int>(stepTwentyNine));
    for (const auto& row : Tables().GetGuideList()) {
        const GuideStep step{row.id};
        // Comparing two truths checks both directions: a step up to `Undo` that is no spotlight
        // fails, and so does a later step that is one.
        EXPECT_EQ(GuideType{row.guideType} == GuideType::Spotlight, step <= Undo) << Cell(row, row.guideType);
        EXPECT_EQ(Cell(row, row.isLoop).Bool(), step == WheelLocked) << Cell(row, row.isLoop);
        EXPECT_NO_THROW(Cell(row, row.isArrow).Bool());
        EXPECT_THAT(row.equals, AnyOf("=", ">=", "<")) << Cell(row, row.equals);
    }
    const HeldraGuideConfig& locked = Row(WheelLocked);
    EXPECT_EQ(locked.equals, "<") << Cell(locked, locked.equals);
    // If the wheel's level is 20, the row must say "<" and 20, a condition that level 19 meets and
    // level 20 does not.
    EXPECT_EQ(locked.showInLevel, Cell(ConstConfigId::LuckRollLevel).Int()) << Cell(locked, locked.showInLevel);
}

TEST_F(GuideContent, NoTwoStepsFallDueAtOnce) {
    ExpectLevelsOfTheirOwn({WildCard, Undo, LinkBar, PokerHand});
    // The scripted deals hide the wild slot.
    EXPECT_GT(Row(WildCard).showInLevel, kLastScriptedLevel) << Cell(Row(WildCard), Row(WildCard).showInLevel);

    std::vector onTheIsland{Shop, stepSeven, stepEight, stepTen, Tasks};
    // Counts through the enum values, so a step added inside this run is covered without a change
    // here.
    for (int id = static_cast<int>(SignIn); id <= static_cast<int>(stepTwentyNine); ++id) {
        onTheIsland.push_back(GuideStep{id});
    }
    ExpectLevelsOfTheirOwn(onTheIsland);
}

TEST_F(GuideContent, EachNewIslandBeginsWithItsGift) {
    const std::array steps{IslandGift,    stepTwentyTwo,   stepTwentyThree, stepTwentyFive,
                           stepTwentySix, stepTwentySeven, stepTwentyEight, stepTwentyNine};
    // The form is eight levels joined by ',', then '&', then eight gifts joined by '*'. The counts
    // make each index in the loop valid for all three lists, and a '&' inside a gift would throw
    // here.
    const std::vector<Cell> setting = Cell(ConstConfigId::IslandGift).Split('&', 2);
    const std::vector<Cell> levels = setting[0].Split(',', steps.size()), gifts = setting[1].Split('*', steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const HeldraGuideConfig& row = Row(steps[i]);
        EXPECT_EQ(GuideType{row.guideType}, GuideType::IslandGift) << Cell(row, row.guideType);
        // The first island has no gift step, so step 0 belongs to the second entry, hence the `i +
        // 1`.
        EXPECT_EQ(row.showInLevel, kIslandLevels[i + 1].first) << Cell(row, row.showInLevel);
        EXPECT_EQ(levels[i].Int(), row.showInLevel) << levels[i];
        ExpectReward(gifts[i]);
    }
}

}  // namespace
