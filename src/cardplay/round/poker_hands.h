#pragma once

#include <span>

#include "cardplay/model/card_config_type.h"

// The tests take the faces in the order in which they were played, and hold only for exactly five.

/// 10 J Q K A of one suit, up or down.
bool IsRoyalFlush(std::span<const int> faces);
/// One suit, up or down, and never between King and Ace.
bool IsStraightFlush(std::span<const int> faces);
/// Going up it may pass from King to Ace at any step but the first; going down, from Ace to King only at the first.
bool IsStraight(std::span<const int> faces);
/// Two ranks, in any split.
bool IsFullHouse(std::span<const int> faces);
/// Each card could be played on the one before. Only a wild card or a bonus deal in between can break that.
bool IsRun(std::span<const int> faces);

/// The best kind whose test holds.
CardConfigType KindOfHand(std::span<const int> faces);
