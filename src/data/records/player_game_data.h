#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/named_fields.h"

// Time stamps are Unix seconds; years, months and days are the local date.

/// A level is open when it has one of these.
struct HeldraPlayerLevelData {
    static constexpr int kMaxStars = 3;

    int LevelId = 0;
    int StarNum = 0;  ///< The best result so far.
    bool IsOpen = false;

    NAMED_FIELDS(HeldraPlayerLevelData, LevelId, StarNum, IsOpen);
};

struct HeldraPlayerBoxData {
    int BoxId = 0;
    bool BoxStatus = false;  ///< Opened.

    NAMED_FIELDS(HeldraPlayerBoxData, BoxId, BoxStatus);
};

/// An island that the player has reached.
struct HeldraPlayerMapData {
    int MapId = 0;
    int LuckRollNum = 0;
    int CostStar = 0;
    std::vector<HeldraPlayerLevelData> LevelDatas;
    std::vector<HeldraPlayerBoxData> BoxDatas;

    NAMED_FIELDS(HeldraPlayerMapData, MapId, LuckRollNum, CostStar, LevelDatas, BoxDatas);
};

struct HeldraPlayerTaskData {
    static constexpr int kCollected = 0, kRunning = 1, kComplete = 2;

    int TaskId = 0;
    int TaskProcess = 0;
    int TaskStatus = kCollected;

    NAMED_FIELDS(HeldraPlayerTaskData, TaskId, TaskProcess, TaskStatus);
};

/// The day of the task list.
struct HeldraPlayerDailyTaskData {
    int TaskYear = 0, TaskMonth = 0, TaskDay = 0;
    std::int64_t TaskStartTimeStamp = 0;
    std::string TaskTimeDate;
    bool IsGet = false;  ///< The all-clear box has been collected.

    NAMED_FIELDS(HeldraPlayerDailyTaskData, TaskYear, TaskMonth, TaskDay, TaskStartTimeStamp, TaskTimeDate, IsGet);
};

struct HeldraPiggyBankData {
    int PiggyYear = 0, PiggyMonth = 0, PiggyDay = 0;
    std::int64_t StartTimeStamp = 0;
    float SaveGold = 0;
    std::vector<int> BuyRewards;  ///< Indexes of the stages bought.

    NAMED_FIELDS(HeldraPiggyBankData, PiggyYear, PiggyMonth, PiggyDay, StartTimeStamp, SaveGold, BuyRewards);
};

struct HeldraSignDayInfo {
    int DayId = 0;
    int RewardIndex = 0;  ///< Which of the day's rewards this week gives, from 1.
    bool IsGet = false;

    NAMED_FIELDS(HeldraSignDayInfo, DayId, RewardIndex, IsGet);
};

struct HeldraSevenSignData {
    bool IsOpenReward = false;  ///< The reward of `SignDayId` can be collected.
    int SignDayId = 0;
    int SignYear = 0, SignMonth = 0, SignDay = 0;
    std::int64_t SignStartTimeStamp = 0;
    std::vector<HeldraSignDayInfo> SignDayInfos;

    NAMED_FIELDS(HeldraSevenSignData, IsOpenReward, SignDayId, SignYear, SignMonth, SignDay, SignStartTimeStamp,
                 SignDayInfos);
};

/// When the sign-in page last opened by itself.
struct HeldraShowSignData {
    bool IsShowSign = false;
    int ShowSignYear = 0, ShowSignMonth = 0, ShowSignDay = 0;

    NAMED_FIELDS(HeldraShowSignData, IsShowSign, ShowSignYear, ShowSignMonth, ShowSignDay);
};

/// The PK mode.
struct HeldraPlayerKingData {
    int DayId = 0;
    float WinMul = 0;  ///< Sum of the multipliers won on this PK day.
    int PlayNum = 0;
    int RoomId = 0;
    std::int64_t StartTimeStamp = 0;
    int KingYear = 0, KingMonth = 0, KingDay = 0;
    int KingJPChangeGold = 0;  ///< The jackpot pool last shown.
    int KingWinGold = 0;

    NAMED_FIELDS(HeldraPlayerKingData, DayId, WinMul, PlayNum, RoomId, StartTimeStamp, KingYear, KingMonth, KingDay,
                 KingJPChangeGold, KingWinGold);
};

/// Ad pacing. The four counters belong to the stored day.
struct HeldraInterADData {
    std::int64_t InterStartTimeStamp = 0;  ///< Start of a new player's days without interstitials.
    int InterYear = 0, InterMonth = 0, InterDay = 0;
    int WatchADCount = 0;       ///< Shop videos.
    int PassLevelCount = 0;     ///< Levels ended since the schedule's last step.
    int CountIndex = 0;         ///< The schedule's step.
    int WatchADAddCardNum = 0;  ///< Extra-card videos.

    NAMED_FIELDS(HeldraInterADData, InterStartTimeStamp, InterYear, InterMonth, InterDay, WatchADCount, PassLevelCount,
                 CountIndex, WatchADAddCardNum);
};

/// What the player has done on the islands and in the features. A part that an older save lacks is absent until
/// `GamePlayManager` builds it, so read the parts through that manager's getters.
struct HeldraPlayerGameData {
    std::string UserId;
    std::vector<HeldraPlayerMapData> MapDatas;
    std::optional<std::vector<HeldraPlayerTaskData>> TaskDatas;
    std::optional<HeldraPlayerDailyTaskData> DailyTaskData;
    std::optional<HeldraPiggyBankData> PiggyBankData;
    std::optional<HeldraSevenSignData> SevenSignData;
    std::optional<HeldraShowSignData> ShowSevenSignData;
    std::optional<HeldraPlayerKingData> KingPKData;
    std::optional<HeldraInterADData> InterADData;

    NAMED_FIELDS(HeldraPlayerGameData, UserId, MapDatas, TaskDatas, DailyTaskData, PiggyBankData, SevenSignData,
                 ShowSevenSignData, KingPKData, InterADData);
};
