/*
 * Fills the icon and the count of one reward item, looking up both child nodes by name.
 */
#include "data/rewards/game_prop_item.h"

#include "data/util/game_util.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

using namespace engine;

void GamePropItem::InitUI(PropItem item) {
    GetNode().Get<Image>("propIcon").SetSprite(GameUtil::GetItemSprite(item.ItemId));
    GetNode().Get<Text>("propNum").SetNumber(item.ItemNum);
}
