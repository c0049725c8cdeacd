/*
 * Builds reward bundles from table rows and answers which rewards a level or a star total gives.
 * The item texts are parsed by `ParseItems`, and the player's progress comes from `PlayMgr()`.
 */
#include <fmt/format.h>

#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/rewards/reward_text.h"
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "data/util/game_util.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace {

const HeldraGameConfig* RulesOf(int mapId, int levelId) {
    return TableMgr::GetInstance().GetGameConfigByID(mapId, levelId);
}

}  // namespace

// An id without a row is reported and gives null, so a caller must be ready for no sprite.
const engine::Sprite* GameUtil::GetItemSprite(PropItemType itemId) {
    const int id = static_cast<int>(itemId);
    if (const HeldraPropItemConfig* row = TableMgr::GetInstance().GetPropItemByID(id)) {
        return engine::Sprite::Load(AssetPath::Sprite("GameCommon", row->icon));
    }
    engine::ReportFault(fmt::format("HeldraPropItemConfig has no row for item {}", id));
    return nullptr;
}

GamePropItemData GameUtil::GetPropItemData(RewardFromType from, std::string_view rewards) {
    return {from, ParseItems(rewards)};
}

GamePropItemData GameUtil::GetShopReward(int shopId, RewardFromType from) {
    const HeldraShopConfig* row = TableMgr::GetInstance().GetShopByID(shopId);
    // Unlike a missing item row, a missing shop row throws, so no empty bundle is returned for it.
    if (!row) throw std::out_of_range(fmt::format("HeldraShopConfig has no row {}", shopId));
    GamePropItemData bundle{from};
    if (row->gold > 0) bundle.SetItem({PropItemType::Gold, row->gold});
    // "0" stands for no items and must be caught here, since `ParseItems` throws on a lone number.
    // A row with 500 gold and "5,2" gives 500 gold, then two wild cards.
    if (row->rewardInfo != "0") std::ranges::copy(ParseItems(row->rewardInfo), std::back_inserter(bundle.propItemList));
    return bundle;
}

// False for a level without rules, which lets `RanLevelRaward` dereference them after this check.
bool GameUtil::CheckLevelReward(int mapId, int levelId) {
    const HeldraGameConfig* rules = RulesOf(mapId, levelId);
    return rules && rules->itemInfo != "null";
}

std::string GameUtil::RanLevelRaward(int mapId, int levelId) {
    if (!CheckLevelReward(mapId, levelId)) return "";
    const HeldraGameConfig& rules = *RulesOf(mapId, levelId);
    const bool hasEndedBefore = PlayMgr().GetLevelHaveCompeleted(levelId);
    // Until the level has ended once, the list holds only `firstRan`, so only the first reward can
    // be drawn.
    const std::vector<int> percents =
        hasEndedBefore ? cell::ToInts(rules.itemRan, '|') : std::vector{cell::ToInt(rules.firstRan)};
    const std::vector<std::string_view> rewards = engine::Split(rules.itemInfo, '|');
    // Each percentage is subtracted in turn, and the reward that brings the draw to 0 or below
    // wins. With 20|30, a draw of 45 becomes 25, then -5, and gives the second reward; a draw of
    // 51 or more gives none.
    std::int64_t draw = Draw(1, 100);
    for (std::size_t i = 0; i < std::min(percents.size(), rewards.size()); ++i) {
        draw -= percents[i];
        if (draw <= 0) return std::string(rewards[i]);
    }
    return "";
}

// The last row in table order that the star total reaches wins, so the rows must rise in `lockNum`
// for this to be the highest tier. Returns 0 below the first.
int GameUtil::GetStarRewardLevel() {
    int reached = 0;
    for (const HeldraStarRewardConfig& tier : TableMgr::GetInstance().GetStarRewardList()) {
        if (PlayMgr().GetPlayerTotalStar() >= tier.lockNum) reached = tier.id;
    }
    return reached;
}
