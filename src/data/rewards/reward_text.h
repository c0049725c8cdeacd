#pragma once

#include <string_view>
#include <vector>

#include "data/rewards/game_prop_item_data.h"

/// Reads pairs of item and count, as in "1,500|5,2"; some tables use other separators. An empty text has no items.
/// Throws `cell::FormatError`.
std::vector<PropItem> ParseItems(std::string_view text, char betweenItems = '|', char insideItem = ',');
