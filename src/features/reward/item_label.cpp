/*
 * Fills an icon and a count label from one item, picking the sprite by the item's id.
 */
#include "features/reward/item_label.h"

#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

void ShowItem(const PropItem& item, engine::Image& icon, engine::Text& count) {
    icon.SetSprite(GameUtil::GetItemSprite(item.ItemId));
    count.SetText((item.ItemId == PropItemType::Gold ? "" : "X") + std::to_string(item.ItemNum));
}
