/*
 * Looks up, inserts and rearranges the level records of the islands. Lookups return pointers into
 * the list itself, so they hold only until the list is next changed. Insertions go before the
 * first larger id, which keeps an ordered list in order.
 */
#include "data/progress/map_list.h"

#include <algorithm>

#include "data/progress/starting_values.h"
#include "data/util/find_by.h"
#include "data/util/island_boxes.h"
#include "data/util/island_levels.h"

namespace {

constexpr LevelRange kOnceOnIsland3{44, 47}, kOnceOnIsland4{75, 83};

/// Takes the range out of the island's last record, which goes if nothing is left in it.
std::vector<HeldraPlayerLevelData> TakeLevels(MapList& maps, int mapId, LevelRange range) {
    // Searches from the back, so of two records with the same island id the later one is used,
    // whereas FindMap takes the first.
    const auto map = std::ranges::find(maps.rbegin(), maps.rend(), mapId, &HeldraPlayerMapData::MapId);
    if (map == maps.rend()) return {};
    const auto inRange = [range](const HeldraPlayerLevelData& level) { return range.Holds(level.LevelId); };
    std::vector<HeldraPlayerLevelData> taken;
    std::ranges::copy_if(map->LevelDatas, std::back_inserter(taken), inRange);
    std::erase_if(map->LevelDatas, inRange);
    // A reverse iterator's base lies one element further on, so it is advanced once to make base()
    // point at the record itself.
    if (map->LevelDatas.empty()) maps.erase(std::next(map).base());
    std::ranges::stable_sort(taken, {}, &HeldraPlayerLevelData::LevelId);
    return taken;
}

// The island is looked up inside the loop, so an empty list of levels adds no island record.
void AppendLevels(MapList& maps, int mapId, const std::vector<HeldraPlayerLevelData>& levels) {
    for (const HeldraPlayerLevelData& level : levels) FindOrAddMap(maps, mapId).LevelDatas.push_back(level);
}

}  // namespace

HeldraPlayerMapData* FindMap(MapList& maps, int mapId) {
    return FindBy(maps, &HeldraPlayerMapData::MapId, mapId);
}

// Goes on past a matching island that lacks the level, so a second record with the same island id
// is searched too.
HeldraPlayerLevelData* FindLevel(MapList& maps, int mapId, int levelId) {
    for (HeldraPlayerMapData& map : maps) {
        if (map.MapId != mapId) continue;
        if (auto* level = FindBy(map.LevelDatas, &HeldraPlayerLevelData::LevelId, levelId)) return level;
    }
    return nullptr;
}

HeldraPlayerMapData& FindOrAddMap(MapList& maps, int mapId) {
    if (HeldraPlayerMapData* map = FindMap(maps, mapId)) return *map;
    const auto later = std::ranges::find_if(maps, [mapId](const auto& map) { return map.MapId > mapId; });
    return *maps.insert(later, NewMapRecord(mapId));
}

void MoveRenumberedLevels(MapList& maps) {
    const auto toIsland2 = TakeLevels(maps, 3, kOnceOnIsland3);
    const auto toIsland3 = TakeLevels(maps, 4, kOnceOnIsland4);
    AppendLevels(maps, 2, toIsland2);
    AppendLevels(maps, 3, toIsland3);
    // Only levels are dropped here: an island record that loses its last one stays in the list,
    // empty.
    for (HeldraPlayerMapData& map : maps) {
        std::erase_if(map.LevelDatas, [&map](const auto& level) { return IslandOfLevel(level.LevelId) != map.MapId; });
    }
}

// With records for levels 1 and 2 and a `levelId` of 5, levels 3 and 4 are added with `stars` and
// level 5 with 0. Levels 1 and 2 keep their stars and boxes, since a level with a record is
// skipped. A `levelId` below 1 adds nothing.
void OpenLevelsUpTo(MapList& maps, int levelId, int stars) {
    for (int level = 1; level <= levelId; ++level) {
        const int mapId = IslandOfLevel(level);
        if (FindLevel(maps, mapId, level)) continue;
        const bool isPassed = level < levelId;
        HeldraPlayerMapData& map = FindOrAddMap(maps, mapId);
        const auto later = std::ranges::find_if(map.LevelDatas, [level](const auto& it) { return it.LevelId > level; });
        map.LevelDatas.insert(later, NewLevelRecord(level, isPassed ? stars : 0));
        auto* box = FindBy(map.BoxDatas, &HeldraPlayerBoxData::BoxId, BoxOfLevel(mapId, level));
        if (box && isPassed) box->BoxStatus = true;
    }
}
