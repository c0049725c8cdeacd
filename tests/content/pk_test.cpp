/*
 * Checks the PK tables and the constants that go with them: days, odds, multipliers, stakes, the
 * jackpot and the robots. Packed constants are cut into a fixed number of parts first, so the
 * indexes that follow are valid and a missing part throws. The robot test goes from a constant to
 * a table, as the numbers in one decide how many rows the other needs.
 */
#include "content/content_test.h"

using namespace testing;

namespace {

/// A new round starts on the first multiplier without looking at it.
void ExpectMultipliers(const Cell& list) {
    EXPECT_EQ(list.Split(',').front().Int(), 1) << list;
    EXPECT_THAT(list.Ints(), Each(Gt(0))) << list;
}

TEST_F(Content, PkDaysAndOddsAreComplete) {
    ExpectNumbered(Tables().GetKingGuestList(), 13);
    const auto& days = Tables().GetKingDataList();
    // Compared with its own size, so any number of days passes as long as the ids run from 1
    // without a gap.
    ExpectNumbered(days, days.size());
    for (const auto& day : days) {
        ExpectMultipliers(Cell(day, day.mulLimit));
        EXPECT_GT(day.totalNum, 0) << Cell(day, day.totalNum);
        for (const Cell& group : Cell(day, day.openFunc).Split(',')) {
            EXPECT_THAT(group.Text(), AnyOf("A", "B", "C", "D")) << group;
        }
        if (day.startCard != "null") ExpectFaces(Cell(day, day.startCard));
        for (const Cell& odds : {Cell(day, day.noPassPro), Cell(day, day.passPro)}) {
            for (const Cell& percent : odds.Split('|', 2)) EXPECT_THAT(percent.Float(), AllOf(Ge(0), Le(100))) << odds;
        }
    }
}

TEST_F(Content, PkSettingsHaveTheirForms) {
    const std::vector<Cell> multipliers = Cell(ConstConfigId::KingMulList).Split('|', 2);
    EXPECT_GE(multipliers[0].Int(), 0) << multipliers[0];
    ExpectMultipliers(multipliers[1]);
    const Cell stakes(ConstConfigId::KingBaseGold);
    // `Each` is satisfied by an empty list, so emptiness needs its own check.
    EXPECT_THAT(stakes.Ints(), AllOf(Not(IsEmpty()), Each(Gt(0)))) << stakes;

    const std::vector<Cell> jackpot = Cell(ConstConfigId::KingJP).Split('*', 8);
    // These three parts are "low,high" ranges; equal ends are allowed.
    for (const Cell& range : {jackpot[0], jackpot[2], jackpot[5].Split('|', 2)[0]}) {
        const std::vector<Cell> ends = range.Split(',', 2);
        EXPECT_LE(ends[0].Float(), ends[1].Float()) << range;
    }
    // Part 6 is the upper bound and part 7 the lower, both inclusive: with 900 and 100 there, 500
    // passes and 950 fails.
    EXPECT_THAT(jackpot[1].Int(), AllOf(Le(jackpot[6].Int()), Ge(jackpot[7].Int()))) << jackpot[1];
    EXPECT_GT(jackpot[3].Int(), 0) << jackpot[3];
    EXPECT_THAT(jackpot[4].Split('|')[0].Int(), AllOf(Ge(0), Le(100))) << jackpot[4];
}

TEST_F(Content, EveryRobotHasAName) {
    const Cell leaderboard(ConstConfigId::KingRobateUpdate);
    EXPECT_THAT(leaderboard.Ints('|'), AllOf(SizeIs(3), Each(Gt(0)))) << leaderboard;
    int robots = 0;
    for (const Cell& entry : Cell(ConstConfigId::KingRobate).Split('|')) {
        const std::vector<Cell> tier = entry.Split(':', 2);
        EXPECT_THAT(tier[0].Text(), AnyOf("S", "A", "B", "C", "D")) << entry;
        // "S:2|A:3" adds up to 5, so the robots with ids 1 to 5 must exist and be named. A missing
        // row throws, and further rows are not looked at.
        robots += tier[1].Int();
    }
    for (int id = 1; id <= robots; ++id) {
        const auto& robot = Required(Tables().GetKingRobateByID(id), id);
        EXPECT_NE(robot.name, "") << Cell(robot, robot.name);
    }
}

}  // namespace
