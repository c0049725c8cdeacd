/*
 * Holds the tables behind tasks, the piggy bank, sign-in, star rewards and adverts to the limits
 * the daily features need. Tasks that are one of a kind are looked up by their type, while level
 * gates and settings come from constant rows. Several tests set one table against another, such as
 * a time window against the level that a player must reach within it.
 */
#include "content/content_test.h"
#include "data/progress/ad_schedule.h"
#include "data/util/find_by.h"
#include "features/tasks/game_task_manager.h"

using namespace testing;
using TaskType = GameTaskManager::TaskType;

namespace {

constexpr int kMinutesADay = 24 * 60;
/// Levels a day of the slowest player whom the timed features are meant for.
constexpr int kSlowPace = 2;

// Searches by `taskType`, since the row id need not match it. A missing row throws instead of
// returning null, so callers use the reference without a check of their own.
const HeldraTaskConfig& SpecialTask(TaskType type) {
    const auto* row =
        FindBy(TableMgr::GetInstance().GetTaskList(), &HeldraTaskConfig::taskType, static_cast<int>(type));
    if (!row) throw Tools::TableError(fmt::format("Table HeldraTaskConfig has no taskType {}", static_cast<int>(type)));
    return *row;
}

TEST_F(Content, DailyTasksCanAllBeCleared) {
    // Does two jobs: a failed insert reveals a second daily task of the same type, and a set still
    // empty after the loop reveals that no row was daily.
    std::set<int> goals;
    for (const auto& task : Tables().GetTaskList()) {
        if (task.appear != task.kAppearsDaily) continue;
        EXPECT_FALSE(Cell(task, task.isLoop).Bool()) << Cell(task, task.isLoop);
        // Only the first task of a type gets progress.
        EXPECT_TRUE(goals.insert(task.taskType).second) << Cell(task, task.taskType);
        // These types are fetched one by one through `SpecialTask`, so none of them may also be
        // marked as a daily task.
        EXPECT_THAT(TaskType{task.taskType},
                    Not(AnyOf(TaskType::timeReward, TaskType::dailyReward, TaskType::piggyBank)))
            << Cell(task, task.taskType);
        EXPECT_GT(Cell(task, task.complete).Int(), 0) << Cell(task, task.complete);
        // `ExpectReward` hands back the items it has checked, so the same call also proves that
        // there is exactly one.
        EXPECT_THAT(ExpectReward(Cell(task, task.taskReward)), SizeIs(1)) << Cell(task, task.taskReward);
    }
    EXPECT_FALSE(goals.empty()) << "Table HeldraTaskConfig has no daily task";

    for (TaskType type : {TaskType::timeReward, TaskType::dailyReward}) {
        ExpectReward(Cell(SpecialTask(type), SpecialTask(type).taskReward));
    }
    const HeldraTaskConfig& freeCoins = SpecialTask(TaskType::timeReward);
    EXPECT_GT(freeCoins.time, 0) << Cell(freeCoins, freeCoins.time);
}

TEST_F(Content, ASlowPlayerReachesThePiggyBankAndThePkTableWithHalfTheirTimeLeft) {
    const HeldraTaskConfig& piggy = SpecialTask(TaskType::piggyBank);
    // Pairs the constant that holds a level with the cell that holds the window in minutes. For
    // the PK table the window is the last of three parts.
    const std::pair<ConstConfigId, Cell> windows[] = {
        {ConstConfigId::PiggyBankLevel, Cell(piggy, piggy.time)},
        {ConstConfigId::KingLevel, Cell(ConstConfigId::KingRobateUpdate).Split('|', 3)[2]}};
    for (const auto& [level, minutes] : windows) {
        // At 2 levels a day, level 10 takes 10 * 1440 / 2 = 7200 minutes, so its window must be at
        // least 14400.
        EXPECT_GE(minutes.Int() / 2, Cell(level).Int() * kMinutesADay / kSlowPace) << minutes;
    }
}

TEST_F(Content, PiggyStagesRiseAndAreSoldByTheirShopRows) {
    const HeldraTaskConfig& piggy = SpecialTask(TaskType::piggyBank);
    const Cell cell(piggy, piggy.taskReward);
    const std::vector<Cell> stages = cell.Split('|', 2);
    // Asserted, not just expected, because the next check reads the first number of this stage.
    // "500,13|900,14" passes; "500,13|500,14" fails, as the second stage must cost more.
    ASSERT_THAT(stages[0].Ints(), ElementsAre(Gt(0), 13)) << cell;
    EXPECT_THAT(stages[1].Ints(), ElementsAre(Gt(stages[0].Ints()[0]), 14)) << cell;
}

TEST_F(Content, EverySignInDayHasAllItsRewards) {
    ExpectNumbered(Tables().GetSevenSignList(), 7);
    for (const auto& day : Tables().GetSevenSignList()) {
        // `rewardTotal` rules both cells: with 2, there must be two types here and two rewards
        // around '|' below. Inside one reward the items are joined by '&'.
        EXPECT_THAT(Cell(day, day.rewardType).Ints(), SizeIs(day.rewardTotal)) << Cell(day, day.rewardType);
        for (const Cell& reward : Cell(day, day.rewardDes).Split('|', day.rewardTotal)) ExpectReward(reward, '&');
        // Either value will do; only the form is checked.
        EXPECT_NO_THROW(Cell(day, day.loop).Bool());
    }
}

TEST_F(Content, StarTiersRise) {
    const auto& tiers = Tables().GetStarRewardList();
    ExpectNumbered(tiers, tiers.size());
    int stars = 0;
    for (const auto& tier : tiers) {
        // `std::exchange` yields the previous tier's number while storing this one, so 10, 20, 20
        // fails at the third tier. Starting from 0 also makes the first tier ask for at least one
        // star.
        EXPECT_GT(tier.lockNum, std::exchange(stars, tier.lockNum)) << Cell(tier, tier.lockNum);
        ExpectReward(Cell(tier, tier.rewardInfo));
    }
}

TEST_F(Content, FeatureLevelsAndAdSettingsAreInRange) {
    using enum ConstConfigId;
    for (ConstConfigId id : {LuckRollLevel, PiggyBankLevel, StarRewardLevel, KingLevel}) {
        EXPECT_THAT(Cell(id).Int(), AllOf(Ge(1), Le(kLastLevel))) << Cell(id);
    }
    // Zero is a valid limit here, unlike the interval below.
    for (ConstConfigId id : {ShopADLimit, AddCardADLimit}) EXPECT_GE(Cell(id).Int(), 0) << Cell(id);
    const AdSchedule schedule = Cell(InterADPace).Read(AdSchedule::Parse);
    EXPECT_GT(schedule.interval, 0) << Cell(InterADPace);
    EXPECT_THAT(schedule.percent, AllOf(Ge(0), Le(100))) << Cell(InterADPace);
}

}  // namespace
