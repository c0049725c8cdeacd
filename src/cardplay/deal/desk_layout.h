#pragma once

#include <string_view>
#include <vector>

#include "cardplay/model/card_base_data.h"

struct HeldraMapData;

// Reading a layout row into face-down cards without faces. A missing or malformed entry throws `cell::FormatError`.

/// The cards of one desk layer, counted from 1, in dealing order.
std::vector<CardBaseData> ReadDeskLayer(const HeldraMapData& row, int layer);
/// The cards of a stock from its lists of indexes and positions. The last one is drawn first.
std::vector<CardBaseData> ReadStock(std::string_view indexes, std::string_view positions);
