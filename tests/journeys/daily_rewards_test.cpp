/*
 * Runs the daily rewards through a simulated fortnight of restarts, time zones and clock jumps,
 * and checks how much gold each visit yields. A visit signs in, collects tasks, opens the box and
 * looks in at the PK table, in that order, since the box depends on the tasks and each step leaves
 * its page closed for the next. Gold is measured as a difference, so a second visit on a paid day
 * must give 0.
 */
#include <cstdlib>
#include <ctime>
#include <vector>

#include <fmt/format.h>

#include "features/live_features_test.h"

namespace {

class DailyRewardsJourney : public LiveFeaturesTest {
protected:
    static constexpr int kTaskGold = 10 + kBoxGold;

    DailyRewardsJourney() {
        // Day d pays 10000 d in the first week and one more in the second.
        std::string rows = "id\trewardTotal\trewardType\trewardDes\tloop\n";
        // Day 3, for example, pays 30000 in the first week and 30001 plus one universal in the
        // second, so the amount alone tells both day and week.
        for (int day = 1; day <= 7; ++day) rows += fmt::format("{0}\t2\t1,2\t1,{0}0000|1,{0}0001&5,1\ttrue\n", day);
        ReplaceAsset("Data/HeldraSevenSignConfig.tsv", rows);
    }
    // The time zone belongs to the whole process, so it is set to UTC again lest it leak into
    // later tests.
    ~DailyRewardsJourney() override { MoveTo("UTC"); }

    static void MoveTo(const char* timeZone) {
        setenv("TZ", timeZone, 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }

    void SignIn() {
        // The sign-in page may open by itself, so it gets half a second before the button is
        // tried.
        game->Run(0.5);
        if (!game->Shows("GameSevenSignView")) Tap(kIsland + "Btn_SevenSign");
        for (int day = 1; day <= 7; ++day) {
            const std::string button = fmt::format("{}BackGround/day{}/collectBtn", kSign, day);
            // Days that cannot be collected now have no button and are skipped, which makes a
            // repeated visit harmless.
            if (!game->Find(button)) continue;
            Tap(button);
            TakeReward();
        }
        Tap(kSign + "CloseBtn");
    }

    void CollectTasks() {
        TaskMgr().UpdateTargetTaskProcess(GameTaskManager::TaskType::levelReward, 2);
        TaskMgr().UpdateTargetTaskProcess(GameTaskManager::TaskType::starsReward, 10);
        Tap(kIsland + "Btn_Task");
        while (game->Find(InRow(kTaskRows, 0, "collectBtn"))) {
            Tap(InRow(kTaskRows, 0, "collectBtn"));
            TakeReward();
        }
    }

    void OpenBoxAndLeave() {
        if (game->Find(kBox)) {
            Tap(kBox);
            Tap(kClaim);
            TakeReward();
        }
        Tap(kTasks + "closeBtn");
    }

    /// Sits down at the PK table and leaves, and notes the PK day that it found.
    void VisitPk() {
        Tap(kIsland + "ComponentRightArea/KingItem");
        pkDays.push_back(PlayMgr().GetKingPkData().DayId);
        Tap("GameKingView/BackGround/closeBtn");
        game->Run(1);
    }

    /// Takes all that the sign-in and the tasks offer now, and says how much gold that was.
    int Visit() {
        const int before = Gold();
        SignIn();
        CollectTasks();
        OpenBoxAndLeave();
        VisitPk();
        return Gold() - before;
    }

    int VisitAfter(double seconds) {
        game->Skip(seconds);
        Restart();
        return Visit();
    }

    std::vector<int> pkDays;
};

TEST_F(DailyRewardsJourney, EachIsPaidOnceADayThroughRestartsAndChangesOfClock) {
    LaunchAt(kPlayer);  // Monday noon
    EXPECT_EQ(Visit(), 10000 + kTaskGold);
    EXPECT_EQ(VisitAfter(11 * kHour), 0);
    EXPECT_EQ(VisitAfter(2 * kHour), 20000 + kTaskGold);  // Tuesday 01:00

    // POSIX offsets count westward: at Tuesday 01:00 UTC, WEST+8 reads Monday 17:00. Eleven hours
    // later it is Tuesday 04:00 there, while EAST-13 reads Wednesday 01:00.
    MoveTo("WEST+8");
    EXPECT_EQ(Visit(), 0) << "it is Monday again";
    game->Skip(11 * kHour);
    EXPECT_EQ(Visit(), 0) << "and Tuesday for a second time";
    MoveTo("EAST-13");
    EXPECT_EQ(Visit(), 30000 + kTaskGold) << "Wednesday has begun here";
    MoveTo("UTC");
    EXPECT_EQ(VisitAfter(kDay), 0);  // Wednesday noon

    EXPECT_EQ(VisitAfter(-30 * kDay), 0);
    EXPECT_EQ(VisitAfter(30 * kDay), 0);
    // Saturday noon: the sign-in goes on with day 4 although Thursday and Friday were missed.
    EXPECT_EQ(VisitAfter(3 * kDay), 40000 + kTaskGold) << "missed days lose nothing";
    EXPECT_EQ(VisitAfter(kDay), 50000 + kTaskGold);
    EXPECT_TRUE(game->Find(kPiggyButton + "/lastDay"));
    EXPECT_EQ(VisitAfter(kDay), 60000 + kTaskGold);
    EXPECT_FALSE(game->Find(kPiggyButton));
    EXPECT_EQ(VisitAfter(kDay), 70000 + kTaskGold);
    EXPECT_EQ(Visit(), 0);
    EXPECT_EQ(VisitAfter(kDay), 10001 + kTaskGold) << "the second week";
    EXPECT_EQ(PlayMgr().GetPlayerUniversal(), 1);
    // One PK day for each new date, up to the table's last.
    EXPECT_THAT(pkDays, testing::ElementsAre(1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 5, 5, 5, 5, 5));
}

TEST_F(DailyRewardsJourney, ABoxOpenedWhileTheClockIsBackDoesNotBringTheDayRoundAgain) {
    LaunchAt(kPlayer);
    SignIn();
    CollectTasks();
    // The task page stays open across the jump, so the box is opened a day before the tasks were
    // collected.
    game->Skip(-kDay);
    OpenBoxAndLeave();
    EXPECT_EQ(Gold(), 10000 + kTaskGold);
    EXPECT_EQ(VisitAfter(kDay), 0);
}

}  // namespace
