#pragma once

#include <vector>

/// The ids of the item table. An item with any other id is shown and not credited.
enum class PropItemType {
    Gold = 1,
    AddFive = 2,
    FreeCard = 3,   ///< A level ticket.
    BackCard = 4,   ///< An undo.
    Universal = 5,  ///< A wild card.
    Bomb = 6,       ///< Only a picture, in the treasure game.
    FreeLuckCard = 7,
};

/// What granted a bundle.
enum class RewardFromType {
    None = 0,
    Box = 1,
    LuckRoll = 2,
    ShopBuy = 3,
    TimeGoldPreview = 4,
    FreeCoins = 5,
    TaskReward = 6,
    PiggyBankBuy = 7,
    SevenSign = 8,
    LevelEnd = 9,
    StarReward = 10,
    IslandGift = 11,
    KingTake = 12,
    KingQuit = 13,
    KingJackpot = 14,
    TimeReward = 15,
    TimeRewardAd = 16,
    DailyReward = 17,
    DailyRewardAd = 18,
    ShopVideo = 19,
};

struct PropItem {
    PropItemType ItemId{};
    int ItemNum = 0;

    bool operator==(const PropItem&) const = default;
};

/// A reward, paid in a change and then shown on the reward page.
struct GamePropItemData {
    RewardFromType rewardFrom = RewardFromType::None;
    std::vector<PropItem> propItemList;

    void SetItem(PropItem item) { propItemList.push_back(item); }
    const std::vector<PropItem>& GetItemList() const { return propItemList; }
};
