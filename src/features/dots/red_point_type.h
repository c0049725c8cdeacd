#pragma once

/// The button that a dot belongs to.
enum class RedPointType {
    redTask = 1,
    redLuckRoll = 2,
    redPiggy = 3,
    redSevenSign = 4,
    redStarReward = 5,
    redCostAd = 6,     ///< The island's shop button.
    redShopADBtn = 7,  ///< The shop's video card.
    redFreeCoins = 8,
};
