/*
 * Draws one island's tile and takes the player to that island on a tap. A tile counts as reached
 * only if the island has a row and the player has a record for it; otherwise it is grey and cannot
 * be tapped. A tap closes the list, stores the new selection and starts the clouds, which are
 * handed CloseCloud to rebuild the home page. The selection must therefore be complete before the
 * clouds start.
 */
#include "map/island_list/game_land_item.h"

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/transition/game_cloud_view.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "data/util/game_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/dots/game_red_point_manager.h"
#include "map/island/game_island_view.h"
#include "map/island_list/game_map_view.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr int kStarsPerLevel = 3;
constexpr Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void GameLandItem::Awake() {
    GetNode().Get<Button>().onClick.Add(*this, [this] { OnClickItem(); });
}

void GameLandItem::InitData(int id) {
    mapId = id;
    const Node& tile = GetNode();
    const HeldraGameLevelData* island = LevelMgr().GetGameLevelData(mapId);
    const HeldraPlayerMapData* record = island ? PlayMgr().GetLocalMapData(mapId) : nullptr;
    const bool isReached = record != nullptr;
    tile.Get<Button>().interactable = isReached;
    tile.At("islandIcon/noOpen").SetActive(!isReached);
    tile.At("starInfo").SetActive(isReached);
    // Without a row the tile is already locked, and it keeps the template's name and picture.
    if (!island) return;

    tile.Get<Text>("islandIcon/landName").SetText(island->landName);
    auto& picture = tile.Get<Image>("islandIcon");
    picture.SetSprite(PictureOf(mapId));
    picture.color = isReached ? kWhite : kLockedGrey;
    if (!isReached) return;
    // Spent stars are taken off the count but not off the maximum: 40 stars with 10 spent on an
    // island of 20 levels shows "30/60".
    const int stars = PlayMgr().GetHaveStar(mapId) - record->CostStar;
    tile.Get<Text>("starInfo/starNum").SetText(fmt::format("{}/{}", stars, island->totalLevel * kStarsPerLevel));
}

const Sprite* GameLandItem::PictureOf(int mapId) {
    const HeldraGameLevelData* island = LevelMgr().GetGameLevelData(mapId);
    return island ? Sprite::Load(AssetPath::Sprite("GameAllIsland", island->landImg)) : nullptr;
}

void GameLandItem::OnClickItem() {
    PageMgr::CloseAndDestroyPage<GameMapView>();
    GamePlayManager& play = PlayMgr();
    // A tap on the island already selected only closes the list, with no clouds and no report.
    if (mapId == play.selectMapId) return;
    play.selectMapId = mapId;
    // The call is given no island, so selectMapId has to be set before it.
    play.selectLevelId = GameUtil::GetStartLevelByMapId();
    // Left set by a win, it would pass the newly selected level off as won.
    play.isMoveTargetLevel = false;
    OrloFramework::Analytics::GameIsLandClickAnalytics(std::to_string(mapId));
    PageMgr::ShowPage<GameCloudView>().StartScene(CloseCloud);
}

void GameLandItem::CloseCloud() {
    // The red points are dropped before the page that holds their nodes is destroyed. The new page
    // creates its own.
    RedPointMgr().Clear();
    PageMgr::CloseAndDestroyPage<GameIsLandView>();
    PageMgr::ShowPage<GameIsLandView>();
}
