#pragma once

#include "data/rewards/game_prop_item_data.h"

/// Pays the selected island's box with its content and shows what it paid, unless it is open already. The island goes
/// on to its next box when the reward page closes, or at once if nothing was paid. Gives whether it paid.
bool PayBoxAndShow(int boxId, const GamePropItemData& content);
