/*
 * Looks up configuration rows in the one shared table store and passes on the result, with no
 * cache or test of its own. The lookups for game, red rain and gas bomb add the map that is
 * selected at the moment of the call; the others use just the ids they are given. A null goes
 * straight to the caller, who has to test for it as `BombRules` does.
 */
#include "cardplay/deal/game_level_manager.h"

#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/table_mgr.h"

namespace {

TableMgr& Tables() {
    return TableMgr::GetInstance();
}

}  // namespace

void GameLevelManager::InitInfo() {
    // The count is a snapshot: it is 0 until this runs and follows the table only when it runs
    // again.
    MaxMapCount = static_cast<int>(Tables().GetLevelDataList().size());
}

const HeldraGameConfig* GameLevelManager::GetGameConfig(int levelId) const {
    // The same level id can give another row once `selectMapId` changes, so the map has to be
    // selected first.
    return Tables().GetGameConfigByID(PlayMgr().selectMapId, levelId);
}

const HeldraRedRainConfig* GameLevelManager::GetRedRainConfig(int levelId) const {
    return Tables().GetRedRainConfigByID(PlayMgr().selectMapId, levelId);
}

const HeldraGasBombConfig* GameLevelManager::GetGasBombConfig(int levelId) const {
    // `BombRules` passes the selected level, so both parts of its key come from the play manager.
    return Tables().GetGasBombConfigByID(PlayMgr().selectMapId, levelId);
}

const HeldraCardLibConfig* GameLevelManager::GetCardLibConfig(int mapId, int levelId) const {
    // The caller names the map here, so a level can be looked up without selecting its map.
    return Tables().GetCardLibByID(mapId, levelId);
}

const HeldraControlLevelConfig* GameLevelManager::GetControlLevelConfig(int levelId) const {
    // No map goes into this key: a level id leads to the same row whichever map is selected.
    return Tables().GetControlLevelByID(levelId);
}

const HeldraGameLevelData* GameLevelManager::GetGameLevelData(int mapId) const {
    return Tables().GetLevelDataByID(mapId);
}

const HeldraLevelPosConfig* GameLevelManager::GetLevelPosConfig(int mapId) const {
    return Tables().GetLevelPosByID(mapId);
}

const HeldraBoxPosConfig* GameLevelManager::GetBoxPosConfig(int mapId) const {
    return Tables().GetBoxPosByID(mapId);
}

const HeldraLuckyRollConfig* GameLevelManager::GetLuckyRollConfig(int mapId) const {
    return Tables().GetLuckyRollByID(mapId);
}

const HeldraBranchLevelConfig* GameLevelManager::GetBranchLevelConfig(int branchId) const {
    return Tables().GetBranchLevelByID(branchId);
}

const HeldraPropItemConfig* GameLevelManager::GetPropItemConfig(int id) const {
    return Tables().GetPropItemByID(id);
}

const HeldraBoxRewardPosConfig* GameLevelManager::GetBoxRewardPosConfig(int rewardId) const {
    return Tables().GetBoxRewardPosByID(rewardId);
}

const HeldraShopConfig* GameLevelManager::GetShopConfig(int shopId) const {
    return Tables().GetShopByID(shopId);
}

const HeldraTaskConfig* GameLevelManager::GetTaskConfig(int taskId) const {
    return Tables().GetTaskByID(taskId);
}

const HeldraSevenSignConfig* GameLevelManager::GetSevenSignConfig(int dayId) const {
    return Tables().GetSevenSignByID(dayId);
}

const HeldraStarRewardConfig* GameLevelManager::GetStarRewardConfig(int tierId) const {
    return Tables().GetStarRewardByID(tierId);
}

const HeldraConstConfig* GameLevelManager::GetConstConfig(ConstConfigId constId) const {
    // The key is an enum, so a plain number needs a cast.
    return Tables().GetConstByID(constId);
}

const HeldraKingDataConfig* GameLevelManager::GetKingDataConfig(int dayId) const {
    return Tables().GetKingDataByID(dayId);
}

const HeldraKingGuestConfig* GameLevelManager::GetKingGuestConfig(int kingId) const {
    return Tables().GetKingGuestByID(kingId);
}

const HeldraKingRobateConfig* GameLevelManager::GetKingRobateConfig(int robateId) const {
    return Tables().GetKingRobateByID(robateId);
}

const std::vector<HeldraBranchLevelConfig>& GameLevelManager::GetAllBranchLevelConfig() const {
    // This and the list getters below hand on a reference. Bind it to `const auto&`, since plain
    // `auto` would copy every row.
    return Tables().GetBranchLevelList();
}

const std::vector<HeldraShopConfig>& GameLevelManager::GetAllShopConfig() const {
    return Tables().GetShopList();
}

const std::vector<HeldraTaskConfig>& GameLevelManager::GetAllTaskConfig() const {
    return Tables().GetTaskList();
}

const std::vector<HeldraSevenSignConfig>& GameLevelManager::GetAllSevenSignConfig() const {
    return Tables().GetSevenSignList();
}

const std::vector<HeldraStarRewardConfig>& GameLevelManager::GetAllStarRewardConfig() const {
    return Tables().GetStarRewardList();
}

const std::vector<HeldraKingDataConfig>& GameLevelManager::GetAllKingDataConfig() const {
    return Tables().GetKingDataList();
}
