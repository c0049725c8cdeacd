/*
 * Checks daily tasks by feeding progress to the task manager, collecting on the task page and
 * moving the clock past midnight. The task list is condensed into one string, so a single
 * comparison covers order, progress and status. Gold, cards and the island button's dot confirm
 * what was paid and what still waits. Progress may arrive before the page is opened, and a day may
 * end while it is open, so both paths are tried.
 */
#include <fmt/format.h>

#include "features/live_features_test.h"
#include "map/island/game_island_view.h"
#include "map/path/game_level_item.h"
#include "ui/page_mgr.h"

namespace {

using enum GameTaskManager::TaskType;
using Task = HeldraPlayerTaskData;

class DailyTasks : public LiveFeaturesTest {
protected:
    void OpenTasks() { Tap(kIsland + "Btn_Task"); }

    /// "id:progress:status" for each task.
    static std::string List() {
        // A space goes only between entries, so an empty list gives an empty text.
        std::string text;
        for (const Task& task : TaskMgr().GetTaskList()) {
            text += fmt::format("{}{}:{}:{}", text.empty() ? "" : " ", task.TaskId, task.TaskProcess, task.TaskStatus);
        }
        return text;
    }
};

TEST_F(DailyTasks, ADayPassesOnlyWhenTheLocalDateIsLater) {
    LaunchAt(kPlayer);
    // The boundary lies between 1 and 2 March 2026. The last day of 2025 has a later month and day
    // yet counts as past, so the year must be compared first.
    const struct {
        int year, month, day;
        bool hasPassed;
    } cases[] = {{2025, 12, 31, true}, {2026, 2, 28, true}, {2026, 3, 1, true},
                 {2026, 3, 2, false},  {2026, 4, 1, false}, {2027, 1, 1, false}};
    for (const auto& stored : cases) {
        HeldraPlayerDailyTaskData& record = PlayMgr().GetDailyTask();
        // Assigning one tie to another writes through its references, which sets the three fields
        // of the record.
        std::tie(record.TaskYear, record.TaskMonth, record.TaskDay) = std::tie(stored.year, stored.month, stored.day);
        EXPECT_EQ(TaskMgr().CheckPassDay(GameTaskManager::TimeRewardType::daily), stored.hasPassed)
            << stored.year << '-' << stored.month << '-' << stored.day;
        // The daily record must not influence the answer for sevenSign.
        EXPECT_FALSE(TaskMgr().CheckPassDay(GameTaskManager::TimeRewardType::sevenSign));
    }
}

TEST_F(DailyTasks, ProgressGoesToTheFirstTaskOfItsGoalAndLoopingTasksStartAgain) {
    UseTasks(
        "4\t4\tA\t1,10\t3\tfalse\tfalse\t0\t2\n5\t4\tB\t1,20\t3\tfalse\tfalse\t0\t5\n6\t13\tC\t4,"
        "2\t3\tTRUE\tfalse\t0\t1\n");
    LaunchAt(kPlayer);
    // Task 4 needs 2 and stops there; the third point is not passed on to task 5, though both
    // share the goal.
    TaskMgr().UpdateTargetTaskProcess(levelReward, 3);
    TaskMgr().UpdateTargetTaskProcess(useWild, 1);
    TaskMgr().UpdateTargetTaskProcess(useBack, 1);
    OpenTasks();
    // Tasks ready to be collected come before unfinished ones, so task 6 moves ahead of task 5.
    EXPECT_EQ(List(), "4:2:2 6:1:2 5:0:1");
    EXPECT_EQ(game->TextOf(InRow(kTaskRows, 1, "rewardBack/rewardNum")), "X2");

    Tap(InRow(kTaskRows, 0, "collectBtn"));
    TakeReward();
    EXPECT_EQ(DotOf(kIsland + "Btn_Task"), "1");
    Tap(InRow(kTaskRows, 0, "collectBtn"));
    TakeReward();
    TaskMgr().UpdateTargetTaskProcess(levelReward, 1);
    // Looping task 6 is back at 0 and open. Task 4 is collected and goes last, so the new point
    // reaches task 5.
    EXPECT_EQ(List(), "6:0:1 5:1:1 4:2:0");
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(PlayMgr().GetPlayerBackCard(), 2);
}

TEST_F(DailyTasks, ProgressOfANewDayCountsBeforeThePageIsOpened) {
    LaunchAt(kPlayer);
    TaskMgr().UpdateTargetTaskProcess(starsReward, 9);
    game->Skip(kDay);
    TaskMgr().UpdateTargetTaskProcess(starsReward, 3);
    OpenTasks();
    // The 9 points of the day before are dropped; adding them up would have filled the task.
    EXPECT_EQ(game->TextOf(InRow(kTaskRows, 1, "back/processTxt")), "3/10");
    EXPECT_EQ(game->At(InRow(kTaskRows, 1, "back/processImg")).Size().x, 95);
}

TEST_F(DailyTasks, NothingOfYesterdayIsPaidAfterMidnight) {
    LaunchAt(kPlayer);
    TaskMgr().UpdateTargetTaskProcess(levelReward, 2);
    OpenTasks();
    game->Skip(kDay);
    // The task was ready when the page opened, but the tap comes a day later and must reset the
    // list instead of paying.
    Tap(InRow(kTaskRows, 0, "collectBtn"));
    game->Run(0.3);
    EXPECT_EQ(List(), "4:0:1 5:0:1");

    // Marks all tasks as collected so that the box can be claimed, then lets midnight pass between
    // opening and claiming it.
    for (Task& task : TaskMgr().GetTaskList()) task.TaskStatus = Task::kCollected;
    Tap(kBox);
    game->Skip(kDay);
    Tap(kClaim);
    game->Run(0.3);
    EXPECT_EQ(List(), "4:0:1 5:0:1");
    EXPECT_EQ(Gold(), 0);

    // With the new day's tasks still open, the box only describes itself.
    Tap(kBox);
    EXPECT_TRUE(game->Find(kTasks + "dailyPanel/boxDes"));
    EXPECT_FALSE(game->Shows("GameADConfirmView"));
}

TEST_F(DailyTasks, TheBoxWaitsOnceAllIsCollectedAndAnAdTriplesIt) {
    LaunchAt(kPlayer, [](PreparedSave& save) {
        for (Task& task : *save.game.TaskDatas) task.TaskStatus = Task::kCollected;
    });
    EXPECT_EQ(DotOf(kIsland + "Btn_Task"), "1");
    OpenTasks();
    Tap(kBox);
    Tap(kWatch);
    Tap("Sandbox/Panel/Btn_Confirm");
    TakeReward();
    EXPECT_EQ(Gold(), 3 * kBoxGold);
    EXPECT_FALSE(game->Find(kBox));
    EXPECT_EQ(DotOf(kIsland + "Btn_Task"), "");
}

TEST_F(DailyTasks, GoTakesTheIslandOnScreenAlong) {
    LaunchAt({.level = 47});
    PlayMgr().selectMapId = 1;
    // Destroys the page so that it is built anew for island 1, while the player's level is on
    // island 2.
    PageMgr::CloseAndDestroyPage<GameIsLandView>(true);
    PageMgr::ShowPage<GameIsLandView>();
    OpenTasks();
    Tap(InRow(kTaskRows, 0, "goBtn"));
    WaitForPage("GameStartView");
    EXPECT_EQ(PlayMgr().selectLevelId, 47);
    EXPECT_EQ(PlayMgr().TotalLevel(), 32);
    Tap("GameStartView/PanelArea/topArea/Btn_Close");
    // Go has switched islands: the page left behind the start view now belongs to island 2, and
    // the level item found there is 16.
    EXPECT_EQ(PlayMgr().selectMapId, 2);
    EXPECT_EQ(game->At("GameIsLandView").FindInChildren<GameLevelItem>()->GetLevelId(), 16);
    EXPECT_EQ(DotOf(kIsland + "Btn_FreeCoins"), "1") << "the new island page's dots get their counts";
}

}  // namespace
