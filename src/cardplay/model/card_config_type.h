#pragma once

/// The poker hands, best first. Tables name them by number.
enum class CardConfigType {
    none = -1,
    huangjia = 1,  ///< Royal flush.
    tonghua,       ///< Straight flush.
    shunzi,        ///< Straight.
    hulu,          ///< Full house.
    lianpai,       ///< Run.
};

inline constexpr int kPokerHandSize = 5;
