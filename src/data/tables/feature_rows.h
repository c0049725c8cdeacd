#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/named_fields.h"

/// The rows of `HeldraConstConfig`.
enum class ConstConfigId {
    LuckRollLevel = 1,      ///< The level from which the wheel's button shows.
    PiggyBankLevel = 2,     ///< Likewise the piggy bank.
    IslandGift = 3,         ///< levels `&` gifts, with `*` between the gifts.
    StarRewardLevel = 4,    ///< The level from which the star rewards show.
    KingMulList = 5,        ///< rounds played `|` the PK multipliers from then on.
    KingBaseGold = 6,       ///< The PK stake of each room.
    KingJP = 7,             ///< The jackpot's eight settings, with `*` between them.
    KingLevel = 8,          ///< The level from which the PK button shows.
    KingRobate = 9,         ///< Robots of each tier, as in `S:1|A:2`.
    KingRobateUpdate = 10,  ///< robots' base gold `|` minutes between leaderboards `|` minutes of a PK period.
    ShopADLimit = 11,       ///< One less than the shop videos allowed a day.
    InterADPace = 12,       ///< levels before each of a day's first ads `|` interval `,` percent after those.
    AddCardADLimit = 13,    ///< One less than the extra-card videos allowed a day.
};

/// A single setting; see `ConstConfigId`.
struct HeldraConstConfig {
    int id = 0;
    std::string constValue;

    NAMED_FIELDS(HeldraConstConfig, id, constValue);
};

struct HeldraSoundConfig {
    int id = 0;
    std::string name;
    std::string assetPath;  ///< Under "Audio/".
    std::string desc;

    NAMED_FIELDS(HeldraSoundConfig, id, name, assetPath, desc);
};

/// The pictures of a `PropItemType`.
struct HeldraPropItemConfig {
    int id = 0;
    std::string icon;  ///< Under "GUI/Atlas/GameCommon/".
    std::string name;
    std::string inBoxIcon;  ///< Under "GUI/Atlas/GameTreasureBox/".

    NAMED_FIELDS(HeldraPropItemConfig, id, icon, name, inBoxIcon);
};

/// The place of one of the treasure game's cards.
struct HeldraBoxRewardPosConfig {
    int id = 0;
    std::string pos;

    NAMED_FIELDS(HeldraBoxRewardPosConfig, id, pos);
};

struct HeldraShopConfig {
    int id = 0;
    float price = 0;
    std::string goodsIcon;
    int sellType = 0;
    int tipType = 0;
    int goodsType = 0;
    std::string rewardInfo;  ///< Pairs of item and count that come with the gold, or "0".
    int gold = 0;
    std::string hideInMore;
    std::string produceId;
    std::string hideInShop;

    /// Read as "true" or "false" in any letter case; a row with another word in one is left out.
    static constexpr std::array<std::string_view, 2> kFlagColumns{"hideInMore", "hideInShop"};

    NAMED_FIELDS(HeldraShopConfig, id, price, goodsIcon, sellType, tipType, goodsType, rewardInfo, gold, hideInMore,
                 produceId, hideInShop);
};

/// A step of the tutorial.
struct HeldraGuideConfig {
    int id = 0;
    int guideType = 0;
    std::string guideDes;
    std::string isArrow;
    int jumpType = 0;
    std::string isLoop;
    int showInLevel = 0;  ///< 0 or less for any level.
    std::string equals;   ///< How the level is compared with `showInLevel`: "=", ">=" or "<".

    /// Read as "true" or "false" in any letter case; a row with another word in one is left out.
    static constexpr std::array<std::string_view, 2> kFlagColumns{"isArrow", "isLoop"};

    NAMED_FIELDS(HeldraGuideConfig, id, guideType, guideDes, isArrow, jumpType, isLoop, showInLevel, equals);
};

struct HeldraTaskConfig {
    /// The `appear` of the tasks that make up a day's list.
    static constexpr int kAppearsDaily = 3;

    int id = 0;
    int taskType = 0;
    std::string taskDes;
    std::string taskReward;
    int appear = 0;
    std::string isLoop;
    std::string isStepRefresh;
    int time = 0;
    std::string complete;

    /// Read as "true" or "false" in any letter case; a row with another word in one is left out.
    static constexpr std::array<std::string_view, 1> kFlagColumns{"isLoop"};

    NAMED_FIELDS(HeldraTaskConfig, id, taskType, taskDes, taskReward, appear, isLoop, isStepRefresh, time, complete);
};

/// A day of the sign-in week. It has `rewardTotal` rewards, of which each week gives the next.
struct HeldraSevenSignConfig {
    int id = 0;
    int rewardTotal = 0;
    std::string rewardType;
    std::string rewardDes;
    std::string loop;  ///< Whether the first reward follows the last.

    /// Read as "true" or "false" in any letter case; a row with another word in one is left out.
    static constexpr std::array<std::string_view, 1> kFlagColumns{"loop"};

    NAMED_FIELDS(HeldraSevenSignConfig, id, rewardTotal, rewardType, rewardDes, loop);
};

struct HeldraStarRewardConfig {
    int id = 0;
    int lockNum = 0;  ///< Stars needed.
    int rewardType = 0;
    std::string rewardInfo;

    NAMED_FIELDS(HeldraStarRewardConfig, id, lockNum, rewardType, rewardInfo);
};

/// The PK payouts for guessing higher, the same or lower; `id` is the open card's rank.
struct HeldraKingGuestConfig {
    int id = 0;
    float bigMul = 0;
    float paceMul = 0;
    float smallMul = 0;

    NAMED_FIELDS(HeldraKingGuestConfig, id, bigMul, paceMul, smallMul);
};

/// The rules of a PK day.
struct HeldraKingDataConfig {
    int id = 0;
    std::string mulLimit;
    std::string openFunc;
    int totalNum = 0;
    std::string startCard;
    float winMulLimit = 0;
    std::string noPassPro;
    std::string passPro;

    NAMED_FIELDS(HeldraKingDataConfig, id, mulLimit, openFunc, totalNum, startCard, winMulLimit, noPassPro, passPro);
};

/// A robot on the PK leaderboard.
struct HeldraKingRobateConfig {
    int id = 0;
    std::string name;

    NAMED_FIELDS(HeldraKingRobateConfig, id, name);
};
