/*
 * Moves the player through the levels and islands and hands out the boxes met on the way. Two
 * pairs of numbers steer it: selectMapId and selectLevelId say what is being played,
 * playerInfo.PlayerMapId and playerInfo.PlayerLevelId how far the player has got. A win on the
 * furthest level raises the second pair and opens a level record in playerGameData, while a replay
 * leaves that pair alone. A box is first reserved in openingBoxes_ by CheckBoxOpen, then announced
 * by an event, and settled by PayBox.
 */
#include "core/events/event_manager.h"
#include "data/progress/game_play_manager.h"
#include "data/progress/map_list.h"
#include "data/progress/starting_values.h"
#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"
#include "data/util/find_by.h"
#include "data/util/island_boxes.h"
#include "data/util/island_levels.h"
#include "services/analytics/analytics.h"
#include "services/analytics/user_properties.h"

using namespace OrloFramework;

namespace {

/// Wins up to this level have an analytics event of their own.
constexpr int kLastTargetLevel = 15;

}  // namespace

int GamePlayManager::TotalLevel() const {
    const HeldraGameLevelData* island = TableMgr::GetInstance().GetLevelDataByID(selectMapId);
    return island ? island->totalLevel : 0;
}

// Keeps the best result: a level with 3 stars that is won again with 1 stays at 3. Without a
// record for the level no stars are stored, but the save and both events still happen.
void GamePlayManager::UpdateSelectLevel(const Change&, int starNum) {
    if (HeldraPlayerLevelData* level = GetLocalLevelData(selectLevelId, selectMapId)) {
        level->StarNum = std::max(level->StarNum, starNum);
    }
    SavePlayerGameDataToLocal();
    EventManager::Trigger(Event::UPTONIMBUMAPINFO);
    EventManager::Trigger(Event::UPTONIMBUPLAYERINFO);
}

void GamePlayManager::AddLevelId(const Change&) {
    isMoveTargetLevel = true;
    isChangeMap = false;
    if (selectLevelId == playerInfo.PlayerLevelId) {
        AdvanceToNextLevel();
    } else if (selectLevelId == LevelsOfIsland(selectMapId).last && selectMapId < kIslandCount) {
        // A replay of an island's last level moves only the selection on; the player's own
        // progress stays.
        ++selectMapId;
    }
    if (selectLevelId <= kLastTargetLevel) Analytics::GameLevelTargetEndAnalytics(selectLevelId);
}

void GamePlayManager::AdvanceToNextLevel() {
    // Sent before the increment, so it reports the level just won and not the one being opened.
    Analytics::SetUserProperty(UserProperty::kLevel, std::to_string(playerInfo.PlayerLevelId));
    // An island that starts at level 21 and has 20 levels ends at 21 + 20 - 1 = 40. A win on 39
    // opens 40; a win on 40 goes on to the next island.
    const int lastOfIsland = LevelsOfIsland(selectMapId).first + TotalLevel() - 1;
    if (playerInfo.PlayerLevelId < lastOfIsland) {
        ++playerInfo.PlayerLevelId;
    } else if (selectMapId < kIslandCount) {
        isChangeMap = true;
        isMoveTargetLevel = false;
        ++playerInfo.PlayerLevelId;
        playerInfo.PlayerMapId = selectMapId + 1;
        // The selection has to move first: the steps below look up and add records by selectMapId,
        // which must already be the new island.
        SelectPlayerLevel();
        if (!GetLocalMapData(selectMapId)) AddNewMap(selectMapId);
    }
    SavePlayerDataToLocal();
    AddNewDataToOpenLevel(playerInfo.PlayerLevelId);
}

void GamePlayManager::AddNewMap(int mapId) {
    playerGameData.MapDatas.push_back(NewMapRecord(mapId));
}

void GamePlayManager::AddNewDataToOpenLevel(int levelId) {
    if (GetLocalLevelData(levelId, selectMapId)) return;
    FindOrAddMap(playerGameData.MapDatas, selectMapId).LevelDatas.push_back(NewLevelRecord(levelId));
    SavePlayerGameDataToLocal();
}

void GamePlayManager::BackToIslandOpr() {
    const HeldraGameLevelData* island = TableMgr::GetInstance().GetLevelDataByID(selectMapId);
    // Holds after a win that opened the next level of the same island: with level 9 selected, the
    // player at 10 and showRoll 10, the event is sent.
    if (island && playerInfo.PlayerLevelId == selectLevelId + 1 && playerInfo.PlayerLevelId == island->showRoll) {
        EventManager::Trigger(Event::SHOWLUCKROLL, true);
    }
}

void GamePlayManager::AddTestAllLevels(int mapId, int levelId) {
    if (!IsIsland(mapId)) return;
    MapList& maps = playerGameData.MapDatas;
    maps.clear();
    for (int island = 1; island <= mapId; ++island) {
        HeldraPlayerMapData& map = maps.emplace_back(NewMapRecord(island));
        const LevelRange levels = LevelsOfIsland(island);
        // Earlier islands are filled to their last level; std::min stops the filling at levelId.
        for (int level = levels.first; level <= std::min(levels.last, levelId); ++level) {
            map.LevelDatas.push_back(NewLevelRecord(level, HeldraPlayerLevelData::kMaxStars));
        }
    }
    // Selects the player's old level before the new one is stored. The check further down moves
    // the selection only if the rebuilt maps lack that level.
    SelectPlayerLevel();
    playerInfo.PlayerMapId = mapId;
    playerInfo.PlayerLevelId = levelId;
    if (!GetLocalLevelData(selectLevelId, selectMapId)) SelectPlayerLevel();
    SavePlayerDataToLocal();
    SavePlayerGameDataToLocal();
}

HeldraPlayerMapData* GamePlayManager::GetLocalMapData(int mapId) {
    return FindMap(playerGameData.MapDatas, mapId);
}

HeldraPlayerLevelData* GamePlayManager::GetLocalLevelData(int levelId, int mapId) {
    return FindLevel(playerGameData.MapDatas, mapId, levelId);
}

HeldraPlayerBoxData* GamePlayManager::GetLocalBoxData(int boxId) {
    HeldraPlayerMapData* map = GetLocalMapData(selectMapId);
    return map ? FindBy(map->BoxDatas, &HeldraPlayerBoxData::BoxId, boxId) : nullptr;
}

int GamePlayManager::GetHaveStar(int curMapId) {
    int stars = 0;
    if (const HeldraPlayerMapData* map = GetLocalMapData(curMapId)) {
        for (const HeldraPlayerLevelData& level : map->LevelDatas) stars += level.StarNum;
    }
    return stars;
}

int GamePlayManager::CheckSelectLevelHaveBox() const {
    return BoxOfLevel(selectMapId, selectLevelId);
}

// With isGetStatus false this only asks. With true it also reserves the box, so a second call gets
// false until PayBox removes the reservation.
bool GamePlayManager::CheckBoxOpen(int boxId, bool isGetStatus) {
    const HeldraPlayerBoxData* box = GetLocalBoxData(boxId);
    if (!box || box->BoxStatus || openingBoxes_.contains({selectMapId, boxId})) return false;
    if (isGetStatus) {
        openingBoxes_.insert({selectMapId, boxId});
        EventManager::Trigger(Event::UPDATEBOXSTATUS, boxId);
    }
    return true;
}

bool GamePlayManager::PayBox(int boxId, const GamePropItemData& content) {
    // Noted before the change, because SaveTogether may first take downloaded records and so move
    // selectMapId.
    const std::pair<int, int> opening{selectMapId, boxId};
    bool isPaid = false;
    SaveTogether([&](const Change& change) {
        HeldraPlayerBoxData* box = GetLocalBoxData(boxId);
        if (!box || box->BoxStatus) return;
        // The mark and the reward belong to one change, so neither is kept without the other if
        // something throws in between.
        box->BoxStatus = true;
        SavePlayerGameDataToLocal();
        AddReward(change, content);
        isPaid = true;
    });
    // Also reached after a refused change, so that the box can be offered again.
    openingBoxes_.erase(opening);
    return isPaid;
}

void GamePlayManager::CheckNoOpenBox() {
    int boxId = 0;
    for (int level : BoxLevelsOf(selectMapId)) {
        ++boxId;
        // Box ids follow the order of the box levels, from 1. The level has to be passed: a box on
        // level 10 is offered from player level 11.
        if (playerInfo.PlayerLevelId > level && CheckBoxOpen(boxId, true))
            EventManager::Trigger(Event::OPENBOXID, boxId);
    }
}

bool GamePlayManager::OpenTreasrueBox() {
    const int boxId = CheckSelectLevelHaveBox();
    if (!CheckBoxOpen(boxId, true)) return false;
    EventManager::Trigger(Event::OPENBOXID, boxId);
    return true;
}

bool GamePlayManager::CheckCurBranchLevelIsPlay(int branchId) const {
    const HeldraBranchLevelConfig* branch = TableMgr::GetInstance().GetBranchLevelByID(branchId);
    const auto isReached = [this](int level) { return playerInfo.PlayerLevelId >= level; };
    // One reached level is enough: for levels 12, 15 and 18 the answer is true from player level
    // 12. An unknown branch gives false.
    return branch && std::ranges::any_of(cell::ToInts(branch->allLevels), isReached);
}
