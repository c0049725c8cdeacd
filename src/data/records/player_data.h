#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/named_fields.h"

/// Things that have happened once, and switches that the player has set.
struct HeldraAnalyticsData {
    bool FirstWatchAD = false;
    bool FirstLevelEnd = false;
    bool FirstIAPSucess = false;
    bool FirstEnterGame = false;  ///< The welcome gift has been given.
    bool UseFallBack = false;
    bool CloseShowPiggy = false;
    bool CloseLuckRollAni = false;
    bool AutoShowPiggy = false;
    bool LuckSkip = false;
    bool ControlOne = false;  ///< The scripted deal of level 1 has been used.
    bool ControlTwo = false;
    bool ControlThree = false;

    NAMED_FIELDS(HeldraAnalyticsData, FirstWatchAD, FirstLevelEnd, FirstIAPSucess, FirstEnterGame, UseFallBack,
                 CloseShowPiggy, CloseLuckRollAni, AutoShowPiggy, LuckSkip, ControlOne, ControlTwo, ControlThree);
};

/// The player's profile, purse and furthest level. The field names are those of the save file and the cloud document.
struct HeldraPlayerData {
    std::string UserId;  ///< Names both cloud documents; empty until a sign-in.
    int PlayerSex = 0;
    std::string PlayerName;
    int PlayerUniversal = 0;     ///< Wild cards.
    int PlayerBackCard = 0;      ///< Undos.
    int PlayerAddFive = 0;       ///< Sets of five extra cards.
    int PlayerFreeCard = 0;      ///< Level tickets.
    int PlayerFreeLuckCard = 0;  ///< Wheel tickets.
    int PlayerGold = 0;
    int PlayerNoIapGold = 0;  ///< All the reward gold that was not bought.
    int PlayerMapId = 0;
    int PlayerLevelId = 0;
    bool PlayerIsOpenBox = false;  ///< The treasure game's tip has been shown.
    std::optional<HeldraAnalyticsData> PlayerFirstAnalyticsData;
    std::vector<int> GuideCompelete;
    std::vector<int> LevelCompelete;    ///< Levels that have ended at least once, won or not.
    std::vector<int> StarRewardLevel;   ///< Star tiers claimed.
    std::int64_t PlayerTimeReward = 0;  ///< When the free-coins countdown was last stored.
    int PlayerTimeRewardStatus = 0;     ///< A `GamePlayManager::TimeRewardStatus`.
    std::optional<std::string> PlayerVersion;
    std::string UpdateTime;
    int TimeRewardPassTime = 0;  ///< Seconds that the countdown had left at `PlayerTimeReward`.
    int TotalStarNum = 0;        ///< Stars of every win, replays included.
    int TotalPlayLevelNum = 0;

    NAMED_FIELDS(HeldraPlayerData, UserId, PlayerSex, PlayerName, PlayerUniversal, PlayerBackCard, PlayerAddFive,
                 PlayerFreeCard, PlayerFreeLuckCard, PlayerGold, PlayerNoIapGold, PlayerMapId, PlayerLevelId,
                 PlayerIsOpenBox, PlayerFirstAnalyticsData, GuideCompelete, LevelCompelete, StarRewardLevel,
                 PlayerTimeReward, PlayerTimeRewardStatus, PlayerVersion, UpdateTime, TimeRewardPassTime, TotalStarNum,
                 TotalPlayLevelNum);
};
