#pragma once

#include <vector>

#include "core/home_manager.h"
#include "data/records/player_game_data.h"
#include "data/rewards/game_prop_item_data.h"
#include "data/tables/feature_rows.h"

class Change;

/// Decides whether a day has passed, keeps the rules of the daily tasks, and runs the clocks of the timed features.
/// All that lasts is in the player's records.
class GameTaskManager : public IHomeManager {
public:
    /// The goal of a daily task, or one of the task table's three special rows.
    enum class TaskType {
        timeReward = 1,   ///< The free-coins row.
        dailyReward = 2,  ///< The all-clear box's row.
        starsReward = 3,
        levelReward = 4,
        gameLinkReward = 5,
        piggyBank = 6,  ///< The piggy bank's row.
        clearBlackCard = 7,
        clearBlackSpade = 8,
        clearBlackGrass = 9,  ///< Clubs.
        clearRedCard = 10,
        clearRedSpade = 11,  ///< Hearts.
        clearRedPiece = 12,  ///< Diamonds.
        useWild = 13,
        useBack = 14,
        useAddFive = 15,
    };

    /// Whose stored date `CheckPassDay` looks at.
    enum class TimeRewardType { daily = 1, sevenSign = 2, showSevenSign = 3, king = 4, costAD = 5 };

    /// A stage of the piggy bank.
    struct PiggyBankData {
        int RewardIndex = 0;
        int RewardGold = 0;  ///< The deposit from which it can be bought.
        int RewardShopId = 0;
    };

    GameTaskManager() : IHomeManager(HomeManagerId::GameTaskManager) {}

    void InitInfo() override;
    void Start() override;
    void Destroy() override;

    /// Whether today's local date is later than the stored one. After the clock was set back, it is not.
    bool CheckPassDay(TimeRewardType rewardType) const;

    // Daily tasks.
    /// On a new day, replaces the list and the all-clear box, and says so.
    bool RollDayOver();
    std::vector<HeldraPlayerTaskData>& GetTaskList() const;
    /// Counts towards the first task with that goal.
    void UpdateTargetTaskProcess(TaskType taskType, int process);
    /// How many tasks wait to be collected.
    int GetTaskListComplete() const;
    bool GetTaskListAllComplete() const;
    /// 1 while the all-clear box waits.
    int OtherTaskRewardNum() const;
    GamePropItemData GetTaskReward(int taskId, RewardFromType from) const;
    /// The all-clear box, with its first item `mul` times.
    GamePropItemData GetDailyReward(int mul, RewardFromType from) const;
    int GetDailyGoldNum() const { return FirstCount(dailyTaskConfig); }

    // Free coins. The record holds a moment and the seconds that were left then; `lineTime` is worked out from those.
    /// Whether the countdown runs.
    bool CheckTimeReward() const;
    void SetCountDownDefault();
    /// Takes off the time since the stored moment, so it follows `SetCountDownDefault`.
    void UpdateLineTime();
    void BackGroundSaveTime();
    void FrontGroundGetTime();
    /// Starts a full countdown, which marks the free coins taken.
    void SetTimeRewardStatus(const Change& change);
    /// The free coins, with the first item `mul` times.
    GamePropItemData GetTimeReward(int mul, RewardFromType from) const;
    int GetTimeGoldNum() const { return FirstCount(timeRewardConfig); }
    int FreeCoinsRewardNum() const { return CheckTimeReward() ? 0 : 1; }
    void SetCountDownTime(int time) { lineTime = time; }
    int GetCountDownTime() const { return lineTime; }

    // The piggy bank has one window, which opens at the player's first start.
    void AddGoldToPiggyBank(const Change& change, float gold);
    int GetPiggyBankRemainTime() const;
    /// Stays true once the window has ended.
    bool CheckLastDay() const;
    /// Whether it is full and has a stage left to buy.
    bool CheckGoldFull() const;
    /// How many stages are reached and not bought.
    int GetPiggyRewardNum() const;
    /// The first of those, or null.
    const PiggyBankData* GetOfferedPiggyStage() const;
    /// Whether the stage was bought.
    bool CheckTargetIdByPiggyBankList(int index) const;
    /// For whoever credits a purchase: marks the first unbought stage that this shop row sells, if there is one.
    void RecordPiggyPurchase(const Change& change, int shopId);
    const std::vector<PiggyBankData>& GetPiggyBankRewards() const { return piggyBankRewardList; }
    float GetPiggyBankMaxGold() const { return maxGold; }
    int GetPiggyBankTotalTime() const { return piggyBankTotalTime; }

    int GetKingPkRemainTime() const;
    bool CheckKingPKLastDay() const;
    /// What is left of a new player's three days without interstitials.
    int GetCostAdTime() const;

    int lineTime = 0;  ///< Seconds until the free coins.

private:
    static constexpr int kMinute = 60;
    static constexpr int kDay = 24 * 60 * kMinute;

    void GetRewardConfig();
    void InitPiggyBankMaxGold();
    GamePropItemData RowReward(const HeldraTaskConfig* row, int mul, RewardFromType from) const;
    int FirstCount(const HeldraTaskConfig* row) const;
    bool CanBuy(const PiggyBankData& stage) const;

    const HeldraTaskConfig* timeRewardConfig = nullptr;
    const HeldraTaskConfig* dailyTaskConfig = nullptr;
    const HeldraTaskConfig* piggyBankConfig = nullptr;
    int kingPKTotaltime = 0;
    float maxGold = 0;
    int piggyBankTotalTime = 0;
    std::vector<PiggyBankData> piggyBankRewardList;
};
