#pragma once

#include <string_view>

#include "cardplay/model/card_config_type.h"
#include "cardplay/model/link.h"

struct HeldraGameConfig;

// What a level's rule row pays and charges. Fractions are computed in 32-bit floats, and gold is cut towards zero.

/// `linkCount` counts this play too.
int DeskPlayGold(const HeldraGameConfig& rules, int linkCount);
float DeskPlayScore(const HeldraGameConfig& rules, int linkCount);
/// At the third stage: the reward of a looping link, or of five cards that are no hand.
int LinkStepGold(const HeldraGameConfig& rules, LinkStep step);
/// Both are 0 for no hand.
int PokerHandGold(const HeldraGameConfig& rules, CardConfigType kind);
float PokerHandScore(const HeldraGameConfig& rules, CardConfigType kind);

/// A card left in the stock at a win, or caught in the red rain. `place` counts from 0 at the top.
int StockCardGold(const HeldraGameConfig& rules, int place);
float StockCardScore(const HeldraGameConfig& rules, int place);
/// The gold of that many such cards.
int StockBonus(const HeldraGameConfig& rules, int cardCount);

/// The price of the use-th paid booster of a round, counted from 0, from a list of prices. The last one repeats.
int PriceOfUse(std::string_view prices, int use);
int AddFivePrice(const HeldraGameConfig& rules, int paidRefills);
