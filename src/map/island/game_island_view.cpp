/*
 * Builds the island page for the selected map and rebuilds it in place when the map changes.
 * InitLevelInfo copies the selected map to mapId_, and the pictures, level path, boxes and scenery
 * are then all chosen by that copy. On a change of map, ChageMap starts the clouds, and their
 * callback CloudClose repeats the build. Between the two, mapId_ may differ from the selected map,
 * which IsLeaving uses to tell that the island shown is on its way out. Active connects the page
 * to the events that other features raise.
 */
#include "map/island/game_island_view.h"

#include <stdexcept>

#include <fmt/format.h>

#include "cardplay/deal/game_level_manager.h"
#include "cardplay/transition/game_cloud_view.h"
#include "core/events/event_manager.h"
#include "core/log/debuger.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "data/progress/game_play_manager.h"
#include "engine/anim/rig.h"
#include "engine/layout/layout.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/reward/game_get_reward_view.h"
#include "services/cloud/game_remote_config_manager.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

constexpr int kBeachIsland = 1;
constexpr int kVolcanoIsland = 2;
constexpr int kSnowIsland = 3;

/// A group of scenery that shows on one island only.
struct SceneryGroup {
    int island;
    std::string_view path;
};

// A group is switched on when its island equals mapId_, so an island may have several, as the
// beach has, and one with no entry shows none.
constexpr SceneryGroup kSceneryGroups[] = {{kBeachIsland, "BottomMap1"},
                                           {kBeachIsland, "ForwardMap1"},
                                           {kVolcanoIsland, "BottomMap2"},
                                           {kSnowIsland, "ForwardEffect"}};

constexpr std::pair<std::string_view, std::string_view> kSceneryClips[] = {
    {"BottomMap1/ocean", "Dahai"},
    {"BottomMap1/waterfall", "PB"},
    {"BottomMap1/bottomTree", "houjing_tree"},
    {"ForwardMap1/SpineMap1/boat", "Boat"},
    {"ForwardMap1/SpineMap1/forwardTree", "qianjing_tree"},
    {"BottomMap2/yanjiang", "YJXD_ocean"},
    {"BottomMap2/yjIsLand", "YJ_Island"}};

// Stops with the table and island named in the error where a null row would otherwise be read. The
// result refers to the row itself and is no copy.
template <class Row>
const Row& Required(const Row* row, std::string_view table, int mapId) {
    if (!row) throw std::runtime_error(fmt::format("{} has no row for island {}", table, mapId));
    return *row;
}

}  // namespace

void GameIsLandView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(uiLayer, "UILayer");
    Bind(noClick, "noClick");
    Bind(boxSpineRoot, "BoxSpineRoot");
    Bind(boxRoot, "GameIslandLayer/GameLayer/BoxRoot");
    Bind(boxTargetRoot, "GameIslandLayer/GameLayer/BoxTargetRoot");
    Bind(goldArea, "UILayer/goldArea");
    Bind(addGold, "UILayer/goldArea/Image");
    Bind(goldNum, "UILayer/goldArea/goldBack/goldNum");
    Bind(luckRollObj, "UILayer/Btn_LuckRoll");
    Bind(sevenSignObj, "UILayer/Btn_SevenSign");
    Bind(taskObj, "UILayer/Btn_Task");
    Bind(componentLeftObj, "UILayer/ComponentLeftArea");
    Bind(componentRightObj, "UILayer/ComponentRightArea");
    // The pictures are taken from the button nodes, so those must be bound first.
    luckImg = luckRollObj->Get<Image>();
    taskImg = taskObj->Get<Image>();
    path_.Bind(At("GameIslandLayer/GameLayer/LevelRoot"), At("GameIslandLayer/GameLayer/LevelArrow"));
    WireButtons();
    boxSpineRoot->SetActive(false);
    ShowNoClick(false);
}

void GameIsLandView::Active() {
    UIPage::Active();
    // A reward that came while the clouds passed, as a late purchase's may, is still to be collected.
    if (UIPage* reward = PageMgr::GetPageByName<GameGetRewardView>(); reward && reward->isActive()) {
        reward->GetNode().BringToFront();
    }
    EventManager::Add(Event::SHOWLUCKROLL, *this, &GameIsLandView::ShowLuckRoll);
    EventManager::Add(Event::OPENBOXID, *this, &GameIsLandView::OpenBoxById);
    EventManager::Add(Event::CLOSEGETREWARD, *this, &GameIsLandView::CloseGetReward);
    EventManager::Add(Event::UPDATEBOXSTATUS, *this, &GameIsLandView::UpdateBoxStatus);
    // True means that a level starts, and only then are the arrow's pending move and the foreseen
    // pages dropped; false merely lifts the cover.
    EventManager::Add(Event::SHOWISLANDNOCLICK, *this, [this](bool levelStarts) {
        ShowNoClick(levelStarts);
        if (!levelStarts) return;
        // Left set, it would pass the level that starts now off as won, whatever its outcome.
        PlayMgr().isMoveTargetLevel = false;
        ForgetPages();
    });
    EventManager::Add(Event::UPDATEUSERNAME, *this, &GameIsLandView::UpdateUserName);
    EventManager::Add(Event::CLOSEGUIDETIPS, *this, &GameIsLandView::CloseGuideTips);
    EventManager::Add(Event::CHANGEMAP, *this, &GameIsLandView::ChageMap);
    EventManager::Add(Event::CLOSEFIRSTGIFT, *this, &GameIsLandView::FirstGift);
    EventManager::Add(Event::CLOSEPIGGYBANK, *this, &GameIsLandView::ClosePiggyBank);
    EventManager::Add(Event::UPDATECOSTADREDPOINT, *this, &GameIsLandView::UpdateShopCostADRedPoint);
}

// InitLevelInfo has to run before ShowLevelSpine, which picks the scenery by the mapId_ set there.
void GameIsLandView::Refresh() {
    UpdateUserName();
    InitAllRedPoint();
    InitLevelInfo();
    ShowIslandStatus();
    ShowLevelSpine();
    Debugger::Log(RemoteConfigMgr().GetRemoteConfigStringValue(GameRemoteConfigManager::TestHldConfigKey, "1234"));
    GreetNewPlayer();
    AddComponentActive();
    AdaptMixScreen();
    ForeseePages();
}

// Three signs count: the page is closed, the cover that a starting level puts up is showing, or
// another map is selected while this one is still built. The branch page asks this before it opens
// a box or enters a level.
bool GameIsLandView::IsLeaving() const {
    // Closed, it is destroyed at the end of the frame, and a hop may end before that.
    return !isActive() || noClick->IsActiveSelf() || mapId_ != PlayMgr().selectMapId;
}

// Looks up the island that is built, by mapId_, and not the selected one, so InitLevelInfo must
// have run.
const HeldraGameLevelData& GameIsLandView::IslandRow() const {
    return Required(LevelMgr().GetGameLevelData(mapId_), "HeldraGameLevelData", mapId_);
}

void GameIsLandView::InitLevelInfo() {
    // Comes first, since every table lookup below goes by it.
    mapId_ = PlayMgr().selectMapId;
    UpdateIslandImg();
    // Both lists are emptied before the boxes are placed, or entries of the island shown before
    // would stay among the new ones.
    boxList.clear();
    boxMoveTargetList.clear();
    UpdateGold();
    const auto& markers = Required(LevelMgr().GetLevelPosConfig(mapId_), "HeldraLevelPosConfig", mapId_);
    path_.Build(*this, markers.realLevelId, markers.levelPos);
    ShowFeatureButtons();
    const auto& boxes = Required(LevelMgr().GetBoxPosConfig(mapId_), "HeldraBoxPosConfig", mapId_);
    InitMoveBoxPos(boxes);
    InitBoxPos(boxes);
}

void GameIsLandView::UpdateIslandImg() {
    const auto picture = [](std::string_view name) { return AssetPath::Sprite("GameBackGround", name); };
    Get<Image>("BackGround").SetSprite(picture(IslandRow().isLandBottomImg));
    Get<Image>("GameIslandLayer/IslandImg").SetSprite(picture(IslandRow().isLandImg));
}

void GameIsLandView::ShowLevelSpine() {
    const Node& layer = At("GameIslandLayer");
    for (const auto& [island, path] : kSceneryGroups) layer.At(path).SetActive(island == mapId_);
    for (const auto& [path, clip] : kSceneryClips) {
        // The groups are switched before this test, so clips start only in scenery that shows: on
        // island 2 those under BottomMap2 can loop, and those under BottomMap1 are passed over.
        if (layer.At(path).IsActive()) layer.Get<Rig>(path).Loop(clip);
    }
    // The volcano's rig carries the island itself.
    layer.At("IslandImg").SetActive(mapId_ != kVolcanoIsland);
    Node& effects = layer.At("ForwardEffect");
    // Clears what an earlier call left, so a second refresh on the snow island does not stack
    // another Winter effect, and leaving that island removes it.
    effects.DestroyChildren();
    if (mapId_ == kSnowIsland) Instantiate(AssetPath::AniPattro("Winter"), effects);
}

// Changes nothing on the island itself; the rebuild waits in the callback given to the clouds.
void GameIsLandView::ChageMap() {
    ForgetPages();
    PageMgr::ShowPage<GameCloudView>().StartScene(WhileAlive(*this, [this] { CloudClose(); }));
}

// Follows the order of a first build: the markers must stand before the arrow is placed among
// them. The pages that ChageMap forgot are foreseen again at the end, when the new island is in
// place.
void GameIsLandView::CloudClose() {
    InitLevelInfo();
    ShowLevelSpine();
    InitMoveImgPos(true, -1);
    ForeseePages();
}
