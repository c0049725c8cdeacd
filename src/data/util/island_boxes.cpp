/*
 * Maps between an island's box ids and the levels that carry them, using the position in the
 * island's boxInfo cell as the id.
 */
#include "data/util/island_boxes.h"

#include <algorithm>

#include "data/tables/cell_text.h"
#include "data/tables/table_mgr.h"

std::vector<int> BoxLevelsOf(int mapId) {
    const HeldraGameLevelData* island = TableMgr::GetInstance().GetLevelDataByID(mapId);
    return island && island->totalBox > 0 ? cell::ToInts(island->boxInfo) : std::vector<int>();
}

int BoxOfLevel(int mapId, int levelId) {
    const std::vector<int> levels = BoxLevelsOf(mapId);
    const auto level = std::ranges::find(levels, levelId);
    // With levels 20, 30 and 40, level 30 is at index 1 and so has box 2.
    return level == levels.end() ? -1 : static_cast<int>(level - levels.begin()) + 1;
}
