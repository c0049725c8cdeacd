/*
 * Answers questions about islands, levels, branches, map markers and tutorial steps by combining
 * the fixed level ranges with table rows and the player's selected island. List cells are parsed
 * from their text on each call, so nothing is cached here. Lookups that fail give a fallback, such
 * as -1, false or the first marker, rather than an error.
 */
#include "core/game_const_config.h"
#include "core/log/debuger.h"
#include "core/managers.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "data/util/find_by.h"
#include "data/util/game_util.h"
#include "data/util/island_levels.h"
#include "features/guide/game_guid_manager.h"
#include "map/path/game_level_item.h"

using engine::Handle;

// Ties the level ranges to the limits in GameConstConfig: changing one side alone stops the build.
static_assert(kIslandCount == GameConstConfig::MaxMap && kLastLevel == GameConstConfig::MaxLevel);

namespace {

/// The selected island's first branch whose list holds the number, or -1.
int FindBranch(std::string HeldraBranchLevelConfig::*list, int number) {
    // The member pointer picks which text cell is searched, so levels and boxes share this loop.
    // Branches of other islands are skipped before their cell is parsed.
    for (const HeldraBranchLevelConfig& branch : TableMgr::GetInstance().GetBranchLevelList()) {
        if (branch.mapId == PlayMgr().selectMapId && ListHolds(cell::ToInts(branch.*list), number)) return branch.id;
    }
    return -1;
}

/// The marker `offset` places after the first one that matches, or else the first of all.
Handle<GameLevelItem> FindMarker(GameUtil::LevelItems markers, int GameLevelItem::*field, int value, int offset = 0) {
    // front() below needs at least one element, so an empty list is answered here with a null
    // handle.
    if (markers.empty()) return nullptr;
    const auto match = std::ranges::find(markers, value, [field](const auto& marker) { return (*marker).*field; });
    // The distance to the end guards the access. With five markers, a match at index 3 and offset
    // 1 leaves 2 > 1 and gives index 4; a match at index 4 leaves 1 > 1, which fails, and gives
    // the first marker. No match leaves a distance of 0 and ends the same way.
    return markers.end() - match > offset ? match[offset] : markers.front();
}

}  // namespace

int GameUtil::GetStartLevelByMapId() {
    return LevelsOfIsland(PlayMgr().selectMapId).first;
}

int GameUtil::GetEndLevelByMapId() {
    return LevelsOfIsland(PlayMgr().selectMapId).last;
}

int GameUtil::GetTestLevelByMapId(int mapId) {
    return LevelsOfIsland(mapId).first;
}

int GameUtil::GetTestEndByMapId(int mapId) {
    // A count, not a level number: island 2 runs from 16 to 47 and gives 32.
    return LevelsOfIsland(mapId).Count();
}

int GameUtil::GetMapIdByLevelId(int levelId) {
    return IslandOfLevel(levelId);
}

bool GameUtil::LevelIsBossById(int level) {
    // Only the selected island's row is consulted, so a boss level of another island gives false
    // unless this row lists it too.
    const HeldraGameLevelData* island = TableMgr::GetInstance().GetLevelDataByID(PlayMgr().selectMapId);
    return island && ListHolds(cell::ToInts(island->bossLevel), level);
}

bool GameUtil::CheckLevel(std::span<const std::string_view> allLevels, int level) {
    // Each text is converted to a number before it is compared.
    return std::ranges::find(allLevels, level, cell::ToInt) != allLevels.end();
}

int GameUtil::CheckTargetLevelInCludeBranch(int levelId) {
    return FindBranch(&HeldraBranchLevelConfig::allLevels, levelId);
}

int GameUtil::CheckBoxIdInIsland(int boxId) {
    return FindBranch(&HeldraBranchLevelConfig::boxId, boxId);
}

bool GameUtil::CheckBranchIdIsLast(int branchId, int levelId) {
    const HeldraBranchLevelConfig* branch = TableMgr::GetInstance().GetBranchLevelByID(branchId);
    const std::vector<int> levels = cell::ToInts(branch ? branch->allLevels : "");
    // "Last" means last in the cell's order, not the highest number. The empty test must come
    // first, because back() needs an element.
    return !levels.empty() && levels.back() == levelId;
}

Handle<GameLevelItem> GameUtil::GetLevelItemByLevelId(int levelId, LevelItems levelList) {
    return FindMarker(levelList, &GameLevelItem::levelId, levelId);
}

Handle<GameLevelItem> GameUtil::GetBranchRootByBranchId(int branchId, LevelItems levelList) {
    return FindMarker(levelList, &GameLevelItem::branchId, branchId);
}

Handle<GameLevelItem> GameUtil::GetNextLevelItemByLevelId(int levelId, LevelItems levelList) {
    // Next by position in the list, not by level number. For the last marker this gives the first
    // one.
    return FindMarker(levelList, &GameLevelItem::levelId, levelId, 1);
}

bool GameUtil::CheckCurLevelIsGuide(GuideStep guideStep, int curLevelId) {
    const HeldraGuideConfig* row = TableMgr::GetInstance().GetGuideByID(static_cast<int>(guideStep));
    if (!row) {
        VeskEngine::Debuger::LogWarning("HeldraGuideConfig", fmt::format("no row {}", static_cast<int>(guideStep)));
        return false;
    }
    // A level of zero or less means the step has no level condition, so the operator is not looked
    // at.
    if (row->showInLevel <= 0) return true;
    if (row->equals == "=") return curLevelId == row->showInLevel;
    if (row->equals == ">=") return curLevelId >= row->showInLevel;
    // With showInLevel 3, "=" matches level 3, ">=" matches 3 and up, and "<" matches levels below
    // 3. Any other operator text matches nothing.
    return row->equals == "<" && curLevelId < row->showInLevel;
}

void GameUtil::CheckGuide(GuideStep guideStep, int curLevelId) {
    // The finished check comes first, so a completed step costs no table lookup and logs no
    // warning about its row.
    if (!PlayMgr().GetGuideStepCompeleted(guideStep) && CheckCurLevelIsGuide(guideStep, curLevelId)) {
        GuideMgr().Offer(guideStep);
    }
}
