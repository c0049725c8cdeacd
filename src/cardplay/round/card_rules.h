#pragma once

#include "cardplay/model/card_base_data.h"

/// The play rule: neighbouring ranks, or a wild card on either side but not on both.
inline bool CanPlayOn(const CardBaseData& card, const CardBaseData& wasteTop) {
    if (card.Universal || wasteTop.Universal) return card.Universal != wasteTop.Universal;
    return AreNeighbours(card.ColorNum, wasteTop.ColorNum);
}
