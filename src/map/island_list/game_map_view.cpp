/*
 * Shows the list of islands, with one tile for each id from 1 to MaxMapCount. The tiles are copies
 * of one template node, and GameLandItem fills each of them and answers its taps.
 */
#include "map/island_list/game_map_view.h"

#include <algorithm>

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "engine/widgets/scroll_view.h"
#include "map/island_list/game_land_item.h"
#include "ui/page_mgr.h"

using namespace engine;

void GameMapView::Awake(Node& go) {
    UIPage::Awake(go);
    add_button_listener("Btn_Close", [this] { OnClickClose(); });
    Bind(mapContent, "BackGround/mapScroll/Viewport/Content");
    Bind(islandItem, "islandItem");
    Bind(scrollRect, "BackGround/mapScroll");
}

void GameMapView::InitUI() {
    // Tiles of an earlier call go first, or each island would be listed twice.
    mapContent->DestroyChildren();
    for (int mapId = 1; mapId <= LevelMgr().MaxMapCount; ++mapId) {
        Node& tile = islandItem->CopyTo(*mapContent);
        tile.SetActive(true);
        tile.Add<GameLandItem>().InitData(mapId);
    }
    scrollRect->SetNormalizedPosition({0, 0});
}

void GameMapView::Hide() {
    UIPage::Hide();
    Clear();
}

// InitUI uses both handles unchecked, so after this Awake must bind them again before the list can
// be built.
void GameMapView::Clear() {
    mapContent = nullptr;
    islandItem = nullptr;
}

void GameMapView::OnClickClose() {
    PageMgr::CloseAndDestroyPage<GameMapView>();
}
