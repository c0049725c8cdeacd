/*
 * Checks that a reward's payment and the mark that it was taken survive a killed game together or
 * not at all. Each case splits into an untouched setup, the action that takes the reward, and a
 * reader that turns the saved records into a pair of flags, paid and marked. KillAtEveryWrite gets
 * these pieces and runs the action against kills, so a reader must look only at records and never
 * at the running game. The second suite applies the same scheme to a won level, its bonus and the
 * opening of the next level.
 */
#include <algorithm>

#include "features/live_features_test.h"
#include "support/kill_test.h"
#include "support/level_test.h"

namespace {

class CreditKills : public KillTest<LiveFeaturesTest> {
protected:
    static constexpr Progress kBoxPlayer{.level = 9, .gold = 0};
    static constexpr Progress kNewPlayer{.level = 1, .gold = 0, .tutorial = true};
    static constexpr int kWelcomeGold = 10000;
    static constexpr int kTaskGold = 10;
    const std::string kStars = kIsland + "ComponentLeftArea/StarRewardItem";
    const std::string kStarRows = "GameStarRewardView/PanelArea/BackGround/rewardScroll/Viewport/Content";
    const std::string kSpin = "GameLuckRollView/AdaptScreen/GameRoll/GameRollInfo/Btn_Start";

    // The replaced tables fix the amounts that the readers compare with: the star tier pays 500
    // gold and the wheel 300. With the shipped tables, a change of balance could break these
    // tests.
    CreditKills() {
        ReplaceAsset("Data/HeldraStarRewardConfig.tsv", "id\tlockNum\trewardType\trewardInfo\n1\t10\t2\t1,500|5,2\n");
        ReplaceAsset("Data/HeldraLuckyRollConfig.tsv",
                     "id\trollData\tcostRollData\n2\t1,300,100|4,2,0\t1,300,100|4,2,0\n");
    }

    /// Closes the first gift and waits for its gold, which starts level 1.
    void TakeFirstGift() {
        Tap("GameFirstGiftView/AdaptArea/playBtn");
        WaitForPage("GameView");
    }

    // Feeds the task counters directly instead of playing levels, then opens the task page. Zero
    // stars leave only the tasks that count wins to be claimed.
    void CompleteTasks(int wins, int stars) {
        TaskMgr().UpdateTargetTaskProcess(GameTaskManager::TaskType::levelReward, wins);
        TaskMgr().UpdateTargetTaskProcess(GameTaskManager::TaskType::starsReward, stars);
        Tap(kIsland + "Btn_Task");
    }

    /// A reward, from the page that offers it to the tap that takes it, and how the records show it.
    struct Credit {
        const char* name;
        Progress progress;
        Edit edit;
        std::function<void()> open, take;
        Read read;
        /// What the player does at the next start before the records are read; without it, only the engine starts.
        std::function<void()> restart;
    };

    // A task that is absent from the records counts as not collected, so a save from before the
    // tasks were written reads as unmarked.
    static bool IsCollected(const Records& records, int taskId) {
        const auto& tasks = records.game.TaskDatas.value();
        const auto task = std::ranges::find(tasks, taskId, &HeldraPlayerTaskData::TaskId);
        return task != tasks.end() && task->TaskStatus == HeldraPlayerTaskData::kCollected;
    }
};

TEST_F(CreditKills, EachRewardIsPaidAndMarkedOrNeitherWhereverTheGameIsKilled) {
    const auto gold = [](const Records& records) { return records.player.PlayerGold; };
    const Credit credits[] = {
        {"sign-in",
         kPlayer,
         {},
         [this] { Tap(kIsland + "Btn_SevenSign"); },
         [this] { Tap(kSign + "BackGround/day1/collectBtn"); },
         [&](const Records& records) {
             // It is enough that some day is marked, because the action collects only day 1.
             const auto& days = records.game.SevenSignData.value().SignDayInfos;
             return Outcome{gold(records) > 0, std::ranges::any_of(days, &HeldraSignDayInfo::IsGet)};
         }},
        {"task row",
         kPlayer,
         {},
         [this] { CompleteTasks(2, 0); },
         [this] { Tap(InRow(kTaskRows, 0, "collectBtn")); },
         [&](const Records& records) {
             return Outcome{gold(records) == kTaskGold, IsCollected(records, 4)};
         }},
        {"all-clear box",
         kPlayer,
         {},
         [this] {
             CompleteTasks(2, 10);
             // Row 0 is looked up again after each claim, and the loop ends once that row offers
             // no button. The box can then be opened by the action alone.
             while (game->Find(InRow(kTaskRows, 0, "collectBtn"))) {
                 Tap(InRow(kTaskRows, 0, "collectBtn"));
                 TakeReward();
             }
         },
         [this] { Tap(kBox), Tap(kClaim); },
         [&](const Records& records) {
             // The rows claimed during setup have already paid kTaskGold, so only gold above it
             // shows that the box was paid.
             return Outcome{gold(records) > kTaskGold, records.game.DailyTaskData.value().IsGet};
         }},
        {"star tier", kPlayer,
         [](PreparedSave& save) {
             // 25 stars are more than the 10 in the tier's lockNum, and the list of taken tiers is
             // emptied because the reader takes any entry in it for the mark.
             save.player.TotalStarNum = 25;
             save.player.StarRewardLevel.clear();
         },
         [this] { Tap(kStars); }, [this] { Tap(InRow(kStarRows, 0, "rewardBack/rewardBtn")); },
         [&](const Records& records) {
             return Outcome{gold(records) == 500, !records.player.StarRewardLevel.empty()};
         }},
        {"free coins",
         kPlayer,
         {},
         [this] { Tap(kIsland + "Btn_FreeCoins"); },
         [this] { Tap(kCoins + "freeCoins/collectBtn"), Tap(kClaim); },
         [&](const Records& records) {
             const auto started = static_cast<int>(GamePlayManager::TimeRewardStatus::Start);
             return Outcome{gold(records) == kFreeCoins, records.player.PlayerTimeRewardStatus == started};
         }},
        {"free spin of the wheel", kPlayer,
         [](PreparedSave& save) {
             // One free card is granted so that its spending is the mark: the count goes from 1 to
             // 0 as the 300 gold arrives.
             save.player.PlayerFreeLuckCard = 1;
             save.player.PlayerFirstAnalyticsData->LuckSkip = false;
         },
         [this] { Tap(kIsland + "Btn_LuckRoll"); },
         [this] {
             Tap(kSpin);
             WaitForPage("GameGetRewardView");
         },
         [&](const Records& records) {
             return Outcome{gold(records) == 300, records.player.PlayerFreeLuckCard == 0};
         }},
        {"stake of a PK bet",
         {.level = 16, .gold = 1000},
         {},
         [this] { Tap(kIsland + "ComponentRightArea/KingItem"); },
         [this] {
             Tap("GameKingView/BackGround/BottomArea/Bpart/bRedBtn");
             game->Run(1);
         },
         [&](const Records& records) {
             // This action takes gold instead of only giving it, so any difference from the
             // starting 1000 counts as the payment having happened.
             return Outcome{gold(records) != 1000, records.game.KingPKData.value().PlayNum > 0};
         }},
        {"island box",
         kBoxPlayer,
         [](PreparedSave& save) { save.game.MapDatas.at(0).BoxDatas.at(0).BoxStatus = false; },
         {},
         [this] {
             Launch();
             WaitForPage("GameGetRewardView");
         },
         [&](const Records& records) {
             return Outcome{gold(records) > 0, records.game.MapDatas.at(0).BoxDatas.at(0).BoxStatus};
         }},
        // The welcome pays twice, and the gift's half is marked by nothing in the records but the first half.
        {"first gift",
         kNewPlayer,
         {},
         {},
         [this] {
             Launch();
             TakeFirstGift();
         },
         [&](const Records& records) {
             // The first half alone leaves exactly 10000 gold. Both halves make 20000 less the
             // cost of starting level 1, which is still above 10000, so the strict comparison
             // tells the second half from the first.
             return Outcome{gold(records) > kWelcomeGold, records.player.PlayerFirstAnalyticsData->FirstEnterGame};
         },
         [this] {
             Launch();
             // A welcome that never reached the disk begins again.
             if (game->RunUntil([this] { return game->Shows("GameFirstGiftView"); }, 2)) TakeFirstGift();
         }},
    };
    for (const Credit& credit : credits) {
        SCOPED_TRACE(credit.name);
        // An empty edit must not be called, since calling an empty std::function throws, so the
        // wrapper tests for it first.
        Prepare(credit.progress, [&](PreparedSave& save) {
            if (credit.edit) credit.edit(save);
        });
        KillAtEveryWrite(
            [&] {
                // Without a page to open, the game's start is the action.
                if (!credit.open) return StartEngine();
                // The launch and the opening of the page are setup, so the action that follows
                // holds only the taking of the reward.
                Launch();
                credit.open();
            },
            credit.take, credit.read, credit.restart);
    }
}

class LevelResultKills : public KillTest<LevelTest> {};

// Between the last play and the result page the stock flies out; its Level Bonus is paid with the win or not at all.
TEST_F(LevelResultKills, AWinAndItsBonusArePaidAndTheNextLevelOpenedOrNeither) {
    LayOut({3}, 4);
    Prepare(progress);
    KillAtEveryWrite([&] { Start("5 6 7", "4"); },
                     [&] {
                         PlayCards("5 6 7");
                         WaitForPage("GameResultView");
                     },
                     [](const Records& records) {
                         const auto& levels = records.game.MapDatas.at(0).LevelDatas;
                         // The count is 0 when no record of the next level exists, so the bool
                         // says whether that level was opened.
                         const bool isOpened = std::ranges::count(levels, kLevel + 1, &HeldraPlayerLevelData::LevelId);
                         // The gold of the plays alone stays below the bonus of the first stock card.
                         const bool hasBonus = records.player.PlayerGold >= kStartGold + 100;
                         // Every earlier level holds 3 stars in the prepared save, so a total
                         // above 3 * (kLevel - 1) means that this win's stars were saved. Opened
                         // level and stars must both be there to count as marked.
                         return Outcome{hasBonus, isOpened && records.player.TotalStarNum > 3 * (kLevel - 1)};
                     });
}

}  // namespace
