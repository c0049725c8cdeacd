#pragma once

#include "data/rewards/game_prop_item_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Shows an item in a list: its icon, and "500" for gold or "X2" for anything else.
void ShowItem(const PropItem& item, engine::Image& icon, engine::Text& count);
